// Running out of memory, for a program that must be able to say so. Unwinding, every exception that is
// thrown and the message itself need memory too, and a stack that cannot grow ends a process with a
// signal.
#pragma once

#include <new>

namespace dos {

// Memory held back for as long as this lives. The first allocation that fails gives back the larger
// part and throws std::bad_alloc; one that fails while that is being reported gives back the rest.
class memory_reserve {
public:
    memory_reserve();
    memory_reserve(const memory_reserve&) = delete;
    memory_reserve& operator=(const memory_reserve&) = delete;
    ~memory_reserve();

    // False when there was no room even for the reserve.
    bool held() const { return held_; }

private:
    bool held_ = false;
    std::new_handler earlier_handler_ = nullptr;
};

// What an allocation that finds no memory does: the new-handler, then std::bad_alloc.
[[noreturn]] void fail_allocation();

// Makes the stack reach well below the caller's frame now, so that the calls made from there find it
// in place even when other memory has taken up all the room since. Calls fail_allocation() when the
// memory limit leaves no room for it.
void reserve_stack();

}  // namespace dos
