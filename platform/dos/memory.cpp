#include "platform/dos/memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace dos {
namespace {

struct free_memory {
    void operator()(void* memory) const { std::free(memory); }
};

// Given back in this order.
constexpr std::array reserve_sizes{std::size_t{64} << 10, std::size_t{8} << 10};
std::array<std::unique_ptr<void, free_memory>, reserve_sizes.size()> reserve_parts;

void give_back_reserve() {
    const auto held = std::ranges::find_if(reserve_parts, [](const auto& part) { return part != nullptr; });
    if (held != reserve_parts.end()) {
        held->reset();
    }
    throw std::bad_alloc{};
}

// Room for the deepest calls between two reservations, and for the frame that makes one.
constexpr std::size_t stack_margin = std::size_t{64} << 10;
constexpr std::size_t frame_allowance = 4096;
std::uintptr_t stack_reaches = 0;  // the lowest address known to be part of the stack

// The address space that the process takes up, as the memory limit counts it; 0 when that cannot be told.
std::size_t address_space_in_use() {
    std::array<char, 64> text{};
    ssize_t got = -1;
    if (const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC); statm >= 0) {
        got = ::read(statm, text.data(), text.size());
        ::close(statm);
    }
    std::size_t pages = 0;
    std::from_chars(text.data(), text.data() + std::max<ssize_t>(got, 0), pages);
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool has_room_for(std::size_t bytes) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           address_space_in_use() + bytes <= limit.rlim_cur;
}

// The stack grows when a page below it is first touched, and stays.
[[gnu::noinline]] void touch_stack() {
    std::array<char, stack_margin> area;
    volatile char& lowest = area[0];
    lowest = 0;
}

}  // namespace

memory_reserve::memory_reserve() {
    for (std::size_t part = 0; part < reserve_sizes.size(); ++part) {
        // Not new (std::nothrow), which throws and catches inside, and so needs memory when there is none.
        reserve_parts[part].reset(std::malloc(reserve_sizes[part]));
    }
    held_ = std::ranges::all_of(reserve_parts, [](const auto& part) { return part != nullptr; });
    earlier_handler_ = std::set_new_handler(give_back_reserve);
}

memory_reserve::~memory_reserve() {
    std::set_new_handler(earlier_handler_);
    for (auto& part : reserve_parts) {
        part.reset();
    }
}

void fail_allocation() {
    if (const std::new_handler handler = std::get_new_handler()) {
        handler();
    }
    throw std::bad_alloc{};
}

void reserve_stack() {
    const char marker = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&marker);
    const std::uintptr_t wanted = here - stack_margin;
    if (stack_reaches != 0 && wanted >= stack_reaches) {
        return;
    }
    if (!has_room_for((stack_reaches == 0 ? here : stack_reaches) - wanted + frame_allowance)) {
        fail_allocation();
    }
    touch_stack();
    stack_reaches = wanted;
}

}  // namespace dos
