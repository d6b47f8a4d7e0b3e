// An X server of the test's own, without a window manager, and a user at its keyboard. Whatever does
// not come about within a minute is thrown as an exception.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/platform/windows/scoped_variable.h"

namespace kur::test {

// A child process, ended by the destructor if it still runs. Its standard output is read through a pipe.
class process {
public:
    explicit process(std::vector<std::string> command);
    process(const process&) = delete;
    process& operator=(const process&) = delete;
    ~process();

    std::string read_line();

    // Waits until the process has ended, and so have all that share its output. Gives the exit code.
    int finish();

    const std::string& output() const { return output_; }

private:
    bool read_more();

    pid_t id_ = -1;
    int pipe_ = -1;
    std::string output_;
};

// $DISPLAY names it while it lives.
class virtual_display {
public:
    virtual_display();

    // Waits until a window of that title is shown, and gives it the keyboard.
    void focus(const std::string& title);

    // Keys are named as for xdotool: "alt+f", "Return".
    void press(const std::string& title, const std::vector<std::string>& keys);

    // Types the text and Enter.
    void enter(const std::string& title, const std::string& text);

private:
    process server_;
    scoped_variable display_;
};

}  // namespace kur::test
