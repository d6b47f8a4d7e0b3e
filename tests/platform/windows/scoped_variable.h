// An environment variable that has another value while this object lives.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace kur::test {

class scoped_variable {
public:
    scoped_variable(const char* name, const std::string& value) : name_{name} {
        if (const char* earlier = ::getenv(name)) {
            earlier_ = earlier;
        }
        ::setenv(name, value.c_str(), 1);
    }
    scoped_variable(const scoped_variable&) = delete;
    scoped_variable& operator=(const scoped_variable&) = delete;
    ~scoped_variable() { earlier_ ? ::setenv(name_, earlier_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a literal does.
    const char* name_;
    // Empty when the variable was not set, in which case the destructor removes it again.
    std::optional<std::string> earlier_;
};

}  // namespace kur::test
