// Memory that runs out under a limit on the address space, as `ulimit -v` sets it. Each case runs in a
// process of its own.
#include "platform/dos/memory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

namespace dos {
namespace {

constexpr int ran_out = 1;

struct block {
    block* next;
};
block* taken = nullptr;

// Takes small blocks until there are none to be had.
void take_all_memory() {
    try {
        for (;;) {
            taken = new block[512]{{taken}};
        }
    } catch (const std::bad_alloc&) {
    }
}

// Leaves the process a little more address space than it takes up now, and takes all of it up.
void fill_address_space() {
    std::size_t pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 20);
    const rlimit address_space{limit, limit};
    ::setrlimit(RLIMIT_AS, &address_space);
    take_all_memory();
}

// Deeper than any stack that the system allows.
int descend(int depth) {
    reserve_stack();
    std::array<char, 1024> frame;
    volatile char& used = frame[0];
    used = 0;
    return depth == 100'000 ? 0 : descend(depth + 1) + used;
}

class memory : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "The sanitizer cannot start under a memory limit.";
#endif
    }
};

TEST_F(memory, a_reserve_makes_room_each_time_that_memory_runs_out) {
    EXPECT_EXIT(
        {
            const memory_reserve reserve;
            fill_address_space();
            const std::string report(32 << 10, 'x');
            take_all_memory();
            const std::string last_words(4 << 10, 'x');
            std::_Exit(ran_out);
        },
        testing::ExitedWithCode(ran_out), "");
}

TEST_F(memory, a_stack_that_cannot_grow_fails_as_an_allocation_does) {
    EXPECT_EXIT(
        {
            fill_address_space();
            try {
                descend(0);
            } catch (const std::bad_alloc&) {
                std::_Exit(ran_out);
            }
        },
        testing::ExitedWithCode(ran_out), "");
}

}  // namespace
}  // namespace dos
