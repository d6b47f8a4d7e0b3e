/*
 * Checks that a second lock of the same name finds itself shut out even within one process, that
 * the lock ends with its holder though a program started meanwhile lives on, and that neither a
 * link nor a foreign lock at run/.MENU.lock misleads it.
 */
#include "platform/windows/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "tests/platform/windows/scoped_variable.h"
#include "tests/support/scratch_directory.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using windows::instance_lock;

struct instance_lock_test : testing::Test {
    instance_lock_test() { fs::create_directory("run"); }

    // Has to come before the two variables, which take their values from it.
    scratch_directory scratch;
    scoped_variable runtime{"XDG_RUNTIME_DIR", scratch.path("run")};
    scoped_variable home{"HOME", scratch.path("")};
};

TEST_F(instance_lock_test, is_held_by_the_first_instance_and_not_by_a_program_that_it_started) {
    std::optional<instance_lock> first{"MENU"};
    EXPECT_FALSE(first->held_by_another());
    EXPECT_TRUE(instance_lock{"MENU"}.held_by_another());

    // The shell creates the file to show that it runs, then waits at read until pclose() closes
    // its input.
    FILE* const started = ::popen(": >running; read line", "w");
    while (!fs::exists("running")) {
        ::usleep(1000);
    }
    // The shell is still alive here, so a lock that it had inherited would still be held.
    first.reset();
    EXPECT_FALSE(instance_lock{"MENU"}.held_by_another());
    ::pclose(started);
}

TEST_F(instance_lock_test, does_not_follow_a_link_but_still_locks) {
    fs::create_symlink(scratch.path("victim"), "run/.MENU.lock");
    const instance_lock first{"MENU"};
    EXPECT_FALSE(fs::exists("victim"));
    EXPECT_TRUE(instance_lock{"MENU"}.held_by_another());
}

TEST_F(instance_lock_test, is_not_blocked_by_a_file_that_others_can_lock) {
    write_file("run/.MENU.lock", "");
    fs::permissions("run/.MENU.lock", fs::perms::all);
    // Reading rights are enough for flock() to take an exclusive lock.
    const int intruder = ::open("run/.MENU.lock", O_RDONLY);
    ASSERT_EQ(::flock(intruder, LOCK_EX), 0);
    EXPECT_FALSE(instance_lock{"MENU"}.held_by_another());
    ::close(intruder);
}

}  // namespace
}  // namespace kur::test
