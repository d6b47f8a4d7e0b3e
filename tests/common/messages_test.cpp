/*
 * Checks what a numbered message puts in the log and on the screen, and whether it ends the run.
 * The fixture replaces the workspace's catalogue with a small one of known texts; its tests raise
 * messages through data_message(), file_message(), open_file() or a failed allocation, then
 * compare the log, the screen and the exit code. The tests at the end cover a catalogue that
 * cannot supply a message, and the one that is installed.
 */
#include "common/messages.h"

#include <gmock/gmock.h>

#include "common/run_files.h"
#include "common/text.h"
#include "tests/common/logged_run.h"

namespace kur::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A second entry directly behind the first with the same number makes the message fatal and gives
// the text for the screen, while the first goes to the log. The later DATA0002 does not follow its
// namesake directly, so that message stays harmless. A line that starts with MEMO but has no
// number behind it still belongs to the explanation. Only the first %.4d of a header is filled in.
constexpr std::string_view small_catalogue = R"(DATA0044 Fatal %.4d
 why 44
DATA0044 %.4d stops
 for the screen
DATA0002 Data %.4d, not %.4d
 why 2
MEMO may begin a line of this explanation
DATA0003 No place for the number
DATA0002 Too late to make %.4d fatal
FILE0002 Fatal file %.4d
FILE0002 File %.4d stops
FILE0001 File %.4d
 why 1
MEMO0001 Memory %.4d
 why memory
MEMO0001 Memory %.4d stops
)";

// The count includes the log, so it is 1 with just the log open and 2 when the .exp file is open
// as well.
std::string early_stop(int files_closed) {
    return format("FILES CLOSED = %d\nKUR  SOURCE  CODE  EXPANDER -- TERMINATED EARLY\n", files_closed);
}

class numbered_messages : public testing::Test, protected logged_run {
protected:
    numbered_messages() {
        write_file("kurxmsgs.dat", small_catalogue);
        run.current_program_id = "PROG";
    }

    void write_exp_lines(int count) {
        run.exp.stream = open_file(run, "TEST.exp", dos::access::create, file_problem::cannot_create);
        for (int line = 1; line <= count; ++line) {
            // The two numbers differ by 100, which lets the excerpt show that it takes the last
            // argument. It also turns the double quotes into single ones.
            write_exp_rec(run.exp, {"PROG", 100 + line, format(" \"%d\"", line)}, line);
        }
    }

    // The copybook is passed with its DOS directory, of which `place` expects just the file name.
    int raise(data_problem number) {
        return exit_code_of([&] { data_message(run, number, {"PROG", "C:\\CPY\\REC.CPY", 7}, "TEXT"); });
    }

    int raise(file_problem number) {
        return exit_code_of([&] { file_message(run, number, "*.exp", "Disk full"); });
    }

    const std::string place = "\tProgram ID:  PROG\n\tCopy book:   REC.CPY\n\tLine Number: 7\n";
    const std::string data_context = place + "\tSource Text: TEXT\n\n";
    const std::string file_context = "\tFile ID:  *.exp\n\tDOS Text: Disk full\n\n";
};

// The first round explains both messages, the second gives the headers alone, and the third
// explains them again because the flags were cleared. Neither message is fatal, so the screen
// stays empty.
TEST_F(numbered_messages, are_explained_once_until_the_flags_are_cleared) {
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            clear_explained_flags(run);
        }
        EXPECT_EQ(raise(data_problem::not_found), 0);
        EXPECT_EQ(raise(file_problem::not_found), 0);
    }
    const std::string explained = "Data 0002, not %.4d\n why 2\nMEMO may begin a line of this explanation\n" +
                                  data_context + "File 0001\n why 1\n" + file_context;
    EXPECT_EQ(log(),
              explained + "Data 0002, not %.4d\n" + data_context + "File 0001\n" + file_context + explained);
    EXPECT_EQ(console.screen, "");
}

TEST_F(numbered_messages, show_500_characters_of_source_and_49_of_an_error_text) {
    data_message(run, data_problem::not_found, {}, std::string(600, 'S'));
    file_message(run, file_problem::not_found, "F", std::string(60, 'E'));
    EXPECT_THAT(log(), HasSubstr("Source Text: " + std::string(500, 'S') + "\n\n"));
    EXPECT_THAT(log(), EndsWith("DOS Text: " + std::string(49, 'E') + "\n\n"));
}

TEST_F(numbered_messages, a_fatal_one_logs_the_last_ten_lines_and_deletes_the_work_files) {
    write_exp_lines(12);
    write_file("kur1/wrk1.wr2", "");
    write_file("kur1/wrk1.wrk", "");
    write_file("kur1/PROG.mst", "");
    // One work file is named here, but its .wrk sibling must go too, while the .mst file beside
    // them stays.
    run.work_file_path = "kur1/wrk1.wr2";

    EXPECT_EQ(raise(data_problem::sort_record_too_long), 1);
    // The screen gets the place without the source text, which is in the log.
    EXPECT_EQ(console.screen, "0044 stops\n for the screen\n" + place +
                                  "\nSee TEST.kur file in project directory." + early_stop(2));
    std::string excerpt;
    // Twelve lines were written, so the last ten are 3 to 12.
    for (int line = 3; line <= 12; ++line) {
        excerpt += format("%06d '%d'\n", line, line);
    }
    EXPECT_EQ(log(), "Fatal 0044\n why 44\n" + data_context + excerpt);
    EXPECT_EQ(names_in("kur1"), texts{"PROG.mst"});
}

TEST_F(numbered_messages, an_excerpt_of_the_first_three_lines_numbers_them_0) {
    write_exp_lines(3);
    EXPECT_EQ(raise(file_problem::cannot_create), 1);
    EXPECT_EQ(log(), "Fatal file 0002\n" + file_context + "000000 '1'\n000000 '2'\n000000 '3'\n");
}

// With this value as the current program, the screen shows the file context and points to the
// application ID directory instead of the project directory, and the log gets no excerpt.
TEST_F(numbered_messages, a_fatal_FILE_message_between_programs_has_a_pointer_line_of_its_own) {
    run.current_program_id = "kurprep";
    EXPECT_EQ(raise(file_problem::cannot_create), 1);
    EXPECT_EQ(console.screen, "File 0002 stops\n" + file_context +
                                  "See TEST.kur file in application ID directory." + early_stop(1));
    EXPECT_EQ(log(), "Fatal file 0002\n" + file_context);
}

// With the log closed, the screen receives the text that would have gone there, not the shorter
// one meant for the screen.
TEST_F(numbered_messages, go_to_the_screen_and_point_to_no_log_before_one_is_open) {
    run.log_stream.close();
    EXPECT_EQ(raise(file_problem::cannot_create), 1);
    EXPECT_THAT(console.screen, StartsWith("Fatal file 0002\n" + file_context));
    EXPECT_THAT(console.screen, testing::Not(HasSubstr(".kur")));
}

// exit_code_of() runs the body under the name "test", which must give way to the name passed to
// allocating(). Unlike the fatal messages above, this one logs no excerpt, although the .exp file
// has lines.
TEST_F(numbered_messages, a_failed_allocation_is_MEMO_1_under_the_innermost_name) {
    write_exp_lines(3);
    EXPECT_EQ(exit_code_of([] { allocating("step: buffer", [] { throw std::bad_alloc{}; }); }), 1);
    EXPECT_EQ(log(), "Memory 0001\n why memory\n\n\tProgram ID: PROG\n\tDOS message: step: buffer\n\n");
    EXPECT_EQ(
        console.screen,
        "Memory 0001 stops\n\n\tProgram ID:  PROG\nSee TEST.kur file in project directory." + early_stop(2));
}

// FILE0001 has a single entry and so is not fatal when raised directly, yet open_file() ends the
// run with it and shows the path with the system's reason.
TEST_F(numbered_messages, a_file_that_the_run_needs_stops_it_whatever_the_catalogue_says) {
    EXPECT_EQ(exit_code_of([&] { open_file(run, "none.f1", dos::access::read, file_problem::not_found); }),
              1);
    EXPECT_THAT(log(), StartsWith("File 0001\n"));
    EXPECT_EQ(console.screen, "\nnone.f1: No such file or directory\n" + early_stop(1));
}

TEST_F(numbered_messages, a_log_that_cannot_be_written_stops_the_run_without_the_clean_up) {
    // This device can be opened, but each write to it fails for lack of space. The text may wait
    // in the stream's buffer, so closing the log brings the failure out at the latest.
    ASSERT_FALSE(open_log(run, "/dev/full", dos::access::create));
    EXPECT_EQ(exit_code_of([&] {
                  write_log(run, "text");
                  run.log_stream.close();
              }),
              1);
    EXPECT_EQ(console.screen, "Unable to write to .kur file: No space left on device");
}

// The three cases are a missing file, a number without an entry, and an entry whose header has no
// place for the number.
TEST(catalogue, that_cannot_give_a_message_stops_the_run) {
    const struct {
        bool present;
        data_problem number;
        std::string problem;
    } cases[] = {
        {false, data_problem::not_found, "missing - not able to write messages"},
        {true, data_problem::bad_SELECT, "no match - not able to find message"},
        {true, data_problem::argument_count, "kurxmsgs.dat format error"},
    };
    for (const auto& expected : cases) {
        logged_run test;
        write_file("kurxmsgs.dat", small_catalogue);
        if (!expected.present) {
            std::filesystem::remove("kurxmsgs.dat");
        }
        EXPECT_EQ(test.exit_code_of([&] { data_message(test.run, expected.number, {}, ""); }), 1);
        EXPECT_THAT(test.console.screen, StartsWith('\n' + test.work.path("kurxmsgs.dat") + ' ' +
                                                    expected.problem + "\n\nPlease notify"));
        EXPECT_THAT(test.console.screen, EndsWith("\nSee document files for address" + early_stop(1)));
    }
}

// Of the DATA messages, which report on the source, just 44 and 59 may be fatal. A number that is
// added or changes its kind has to be entered in these groups.
TEST(catalogue, as_installed_explains_every_number_and_lets_no_source_text_stop_a_run) {
    using enum message_family;
    const struct {
        message_family family;
        std::string word;
        bool fatal;
        std::vector<int> numbers;
    } groups[] = {
        {DATA, "DATA", false, {2,  3,  5,  6,  7,  8,  9,  13, 14, 15, 16, 17, 18, 19, 21,
                               22, 25, 26, 28, 29, 31, 35, 36, 37, 45, 46, 47, 48, 49, 50,
                               51, 52, 53, 54, 55, 56, 57, 60, 61, 63, 64, 65, 66, 67, 68}},
        {DATA, "DATA", true, {44, 59}},
        {FILE, "FILE", false, {1, 10}},
        {FILE, "FILE", true, {2, 3, 5, 6, 7, 9, 11, 13, 14, 15, 16, 17, 18}},
        {MEMO, "MEMO", true, {1}},
    };
    // Must stand before the lookups, since it provides the working directory with the installed
    // catalogue.
    const workspace work;
    message_catalogue catalogue;
    for (const auto& [family, word, fatal, numbers] : groups) {
        for (const int number : numbers) {
            const std::string label = word + format(" %04d: ", number);
            const catalogue_entry entry = catalogue.find(family, number);
            EXPECT_THAT(entry.header, testing::AllOf(StartsWith(label), EndsWith(".\n")));
            EXPECT_THAT(entry.explanation, EndsWith(".\n")) << label;
            EXPECT_EQ(entry.fatal, fatal) << label;
        }
    }
    for (const std::string& line : lines_of(read_file("kurxmsgs.dat"))) {
        EXPECT_LT(line.size(), 99U) << line;
    }
}

}  // namespace
}  // namespace kur::test
