// Tells a program whether the same user is already running it.
#pragma once

#include <string_view>

namespace windows {

// A lock on a file in $XDG_RUNTIME_DIR, else in $HOME. The system releases it however the process
// ends, and a started program does not inherit it. A symbolic link or another user's file in its place
// is passed over; where no lock can be had at all, the program counts as the only instance.
class instance_lock {
public:
    explicit instance_lock(std::string_view program);
    instance_lock(const instance_lock&) = delete;
    instance_lock& operator=(const instance_lock&) = delete;
    ~instance_lock();

    bool held_by_another() const { return held_by_another_; }

private:
    int descriptor_ = -1;
    bool held_by_another_ = false;
};

}  // namespace windows
