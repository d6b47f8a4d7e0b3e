/*
 * Starts programs through PIF files and checks how they run: directly when the PATH has no
 * terminal emulator, or else inside one, with the options that suit it. The emulators are shell
 * scripts in bin, which is the whole PATH. They and the started program leave their traces in
 * files of the working directory, which the tests read once the child has ended.
 */
#include "platform/windows/pif.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/platform/windows/scoped_variable.h"
#include "tests/support/scratch_directory.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void write_program(const fs::path& path, const std::string& text) {
    write_file(path, text);
    fs::permissions(path, fs::perms::owner_all);
}

// Notes its name and options, then runs the command that follows them. `keys` is its keyboard, and
// what the command leaves unread goes to `unread`.
void write_emulator(const fs::path& path) {
    // The command is run from the root directory, so "ran" only lands in the right place if the
    // command itself goes back to the working directory.
    write_program(path, R"(#!/bin/sh
printf %s "${0##*/}" >options
while [ "$1" != /bin/sh ]; do printf ' %s' "$1" >>options; shift; done
{ (cd /; "$@"); read -r rest; printf %s "$rest" >unread; } <keys >screen
)");
}

struct start_program_test : testing::Test {
    // Neither name survives a shell.
    start_program_test() {
        fs::create_directory(working_directory);
        fs::current_path(working_directory);
        // The key is in lower case, and the program is spelled otherwise than its file, "$(TOOL)
        // 1", which must be found all the same.
        write_file("TOOL.PIF", "; a remark\r\nprogram=$(tool) 1\r\n");
        write_program("$(TOOL) 1", "#!/bin/sh\npwd >ran\nexit 3\n");
        // The empty first line is the Enter that closes the terminal, and the rest must stay
        // unread.
        write_file("keys", "\nbehind Enter");
    }

    void start_and_wait() {
        // Otherwise the file of an earlier round could pass for that of this one.
        fs::remove("ran");
        ASSERT_FALSE(windows::start_program("tool.pif"));
        ::wait(nullptr);
        EXPECT_EQ(read_file("ran"), working_directory + "\n");
    }

    scratch_directory scratch;
    const std::string working_directory = scratch.path("it's \"a\"; $HOME");
    const fs::path bin = scratch.path("bin");
    scoped_variable path{"PATH", bin};
};

TEST_F(start_program_test, runs_it_directly_without_a_terminal_emulator) {
    start_and_wait();
}

TEST_F(start_program_test, keeps_the_terminal_until_enter) {
    write_emulator(bin / "xterm");
    start_and_wait();
    EXPECT_EQ(read_file("options"), "xterm -maximized -e");
    EXPECT_THAT(read_file("screen"), HasSubstr("$(TOOL) 1 ended with exit code 3."));
    EXPECT_EQ(read_file("unread"), "behind Enter");
}

TEST_F(start_program_test, prefers_the_machines_emulator_and_gives_it_only_options_that_it_knows) {
    // The options begin with the name that the emulator was started by: a link to a known one is
    // replaced by that emulator, while "other" is started through the link with nothing but -e.
    const std::pair<const char*, const char*> cases[] = {
        {"lxterm", "lxterm -maximized -e"},
        {"gnome-terminal.wrapper", "gnome-terminal --maximize --"},
        {"other", "x-terminal-emulator -e"},
    };
    // These two stay in place throughout, so each case also shows that the link goes before them.
    write_emulator(bin / "xterm");
    write_emulator(bin / "gnome-terminal");
    for (const auto& [target, options] : cases) {
        write_emulator(bin / target);
        fs::remove(bin / "x-terminal-emulator");
        fs::create_symlink(target, bin / "x-terminal-emulator");
        start_and_wait();
        EXPECT_EQ(read_file("options"), options);
    }
}

TEST_F(start_program_test, names_what_is_missing_or_cannot_be_started) {
    const std::pair<const char*, const char*> cases[] = {
        {"; nothing\n", "a.pif: It names no program"},
        {"program=ABSENT\n", "ABSENT: No such file or directory"},
        {"program=keys\n", "keys: Permission denied"},
        {"program=folder\n", "folder: Is a directory"},
        {"program=$(TOOL) 1\n", "xterm: Exec format error"},
    };
    const auto failure = [] {
        const auto failed = windows::start_program("a.pif");
        return failed ? failed->name + ": " + failed->reason : "started";
    };
    EXPECT_EQ(failure(), "a.pif: No such file or directory");
    fs::create_directory("folder");
    // Without a "#!" line the system refuses to execute it. It is there for all the cases, but
    // only the last one gets as far as the emulator.
    write_program(bin / "xterm", "no program");
    for (const auto& [pif, expected] : cases) {
        write_file("a.pif", pif);
        EXPECT_EQ(failure(), expected);
    }
}

}  // namespace
}  // namespace kur::test
