/*
 * Starts kurexp and kurprep on a pseudo terminal and checks the question that a key press brings
 * up: what each answer does, and that the terminal is back in line mode however the program ends
 * or stops. The tests of quit_prompt first call interrupt, which leaves the program waiting at the
 * question, and then type an answer or send a signal. The last test uses the terminal class
 * directly, with a file as standard input.
 */
#include "platform/dos/console.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "tests/platform/dos/pseudo_terminal.h"
#include "tests/support/workspace.h"

namespace dos {
namespace {

using namespace kur::test;
using testing::StartsWith;

constexpr std::string_view prompt = "\nQuit? Y/N\n";

class quit_prompt : public testing::Test {
protected:
    quit_prompt() {
        work.add_program("MAIN", "PROCEDURE DIVISION.\n    STOP RUN.");
        write_parameters(work.new_project());
    }

    // The key is waiting before the first source line is read. It is no answer, so the question comes
    // twice, and the program stays at the second.
    static void interrupt(pseudo_terminal& terminal, const std::string& program) {
        terminal.type("x");
        // Waits for the terminal's own echo, so the key has arrived before the program starts.
        terminal.read_through("x");
        terminal.start(program);
        terminal.read_through(prompt);
        // Nothing may stand between the two questions, so an echoed x would fail here.
        EXPECT_EQ(terminal.read_through(prompt), prompt);
        EXPECT_FALSE(terminal.in_line_mode());
    }

    workspace work;
};

TEST_F(quit_prompt, Y_stops_either_program_without_Enter_or_echo) {
    // kurexp needs the project files that this run makes.
    run_kurprep(work.new_project());
    for (const auto& [program, parms] :
         {std::pair{"kurexp", work.parse_all()}, std::pair{"kurprep", work.new_project()}}) {
        SCOPED_TRACE(program);
        write_parameters(parms);
        pseudo_terminal terminal;
        interrupt(terminal, program);
        terminal.type("y");
        // The output must go on directly behind the question, which shows that the y was not
        // echoed.
        EXPECT_THAT(terminal.read_through("TERMINATED EARLY\n"), StartsWith("FILES CLOSED = "));
        EXPECT_EQ(terminal.wait(), 255);
        EXPECT_TRUE(terminal.in_line_mode());
    }
}

TEST_F(quit_prompt, N_lets_the_run_come_to_its_end) {
    pseudo_terminal terminal;
    interrupt(terminal, "kurprep");
    terminal.type("n");
    terminal.read_through("Press a key to interrupt a run.\n");
    EXPECT_EQ(terminal.wait(), 0);
    EXPECT_TRUE(terminal.in_line_mode());
    EXPECT_THAT(read_file("PAY/PAY.prg"), StartsWith("MAIN "));
}

TEST_F(quit_prompt, Ctrl_C_and_other_signals_leave_the_terminal_restored) {
    // The first two are typed as Ctrl-C and Ctrl-\, so the terminal must still turn keys into
    // signals while it is out of line mode. The others have no key and are sent to the program.
    const std::pair<std::string_view, int> cases[] = {
        {"\x03", SIGINT}, {"\x1C", SIGQUIT}, {"", SIGTERM}, {"", SIGHUP}, {"", SIGABRT},
    };
    for (const auto& [key, signal] : cases) {
        SCOPED_TRACE(signal);
        pseudo_terminal terminal;
        interrupt(terminal, "kurprep");
        key.empty() ? terminal.send(signal) : terminal.type(key);
        // The program has to die of the signal itself after restoring the terminal, not exit with
        // a code of its own.
        EXPECT_EQ(terminal.wait(), -signal);
        EXPECT_TRUE(terminal.in_line_mode());
    }
}

TEST_F(quit_prompt, Ctrl_Z_gives_the_terminal_back_until_the_run_is_continued) {
    pseudo_terminal terminal;
    interrupt(terminal, "kurprep");
    terminal.type("\x1A");
    // The key raises SIGTSTP, but the stop expected here is by SIGSTOP.
    EXPECT_EQ(terminal.wait(), -SIGSTOP);
    EXPECT_TRUE(terminal.in_line_mode());

    terminal.send(SIGCONT);
    terminal.type("x");
    // The x is again no answer, so a new question shows that the program is running and reading
    // keys.
    terminal.read_through(prompt);
    EXPECT_FALSE(terminal.in_line_mode());
}

TEST(terminal, has_no_keyboard_when_standard_input_is_a_file) {
    const scratch_directory scratch;
    // The file has keys to offer, so the results below cannot come from an empty input.
    write_file("keys", "yyy");
    const int earlier_input = ::dup(STDIN_FILENO);
    const int keys = ::open("keys", O_RDONLY);
    ::dup2(keys, STDIN_FILENO);
    {
        // The inner block ends the terminal's life while the file is still standard input; only
        // then is the earlier input put back.
        terminal console;
        EXPECT_FALSE(console.key_waiting());
        EXPECT_EQ(console.read_key(), std::nullopt);
    }
    ::dup2(earlier_input, STDIN_FILENO);
    ::close(earlier_input);
    ::close(keys);
}

}  // namespace
}  // namespace dos
