/*
 * Tests the layer that turns source cards into lines: what is cut off, counted, skipped, reported
 * and copied to the expanded source. The simplest tests call `read_source_line` or look at the
 * statements, while the others read a whole program with `read_all` and then examine its
 * `exp_lines`, messages, log or screen. Two counts run side by side, `line_counter` for the member
 * being read and `line_number` for the run, and several tests set them beforehand to get near a
 * limit.
 */
#include "common/source_lines.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/common/reading.h"

namespace kur::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(source_lines, are_counted_and_handed_on_by_their_columns) {
    // Column 7 up to column 72 is 66 characters, the 65 padded ones and the `Z`; what follows on
    // the card must not reach the line.
    const std::string to_column_72 = padded(" MOVE", 65) + 'Z';
    // `counted` is the member's count afterwards, and `line` is empty where the source ends
    // without giving a line. A card with nothing from column 7 on is not counted, nor is a comment
    // or a debugging line, but one with a blank there is. Letters come out in upper case, and NUL
    // and `\xFF` as blanks.
    const struct {
        std::string card;
        int counted;
        std::optional<std::string> line;
    } cases[] = {
        {"000100 move 'a'.\r\n", 1, " MOVE 'A'."},
        {"000100 NO LINE END", 1, " NO LINE END"},
        {"000100" + to_column_72 + "PROG0001\n", 1, to_column_72},
        {"000100" + to_column_72 + std::string(500, '*') + '\n', 1, to_column_72},
        {"000100\0A\0B\xFFZ\n"s, 1, " A B Z"},
        {"000100\n", 0, {}},
        {"000100\r\n", 0, {}},
        {"000100* COMMENT\n", 0, {}},
        {"000100/\n", 0, {}},
        {"000100D    DISPLAY X\n", 0, {}},
        {"000100 \n", 1, {}},
        {"000100-   \n", 1, {}},
        {padded("000100", 72) + "PROG0001\n", 1, {}},
        {"000100 EJECT\n", 1, {}},
        {"000100     skip2.\n", 1, {}},
        {"000100 SKIP3 MORE\n", 1, {}},
        {"000100 EJECTION\n", 1, " EJECTION"},
        {"000100 SKIP4\n", 1, " SKIP4"},
        {"000100 SKIP\n", 1, " SKIP"},
        {"000100-EJECT\n", 1, "-EJECT"},
    };
    for (const auto& [card, counted, line] : cases) {
        SCOPED_TRACE(card);
        reading program{card};
        const CALL_save_member_info& member = program.reader.program;
        EXPECT_EQ(read_source_line(program.reader) ? std::optional{member.pending_line} : std::nullopt, line);
        EXPECT_EQ(member.line_counter, counted);
        // Once the source has ended, the run's number stands one past the lines counted.
        EXPECT_EQ(program.run.line_number, line ? counted : counted + 1);
    }
}

TEST(source_lines, go_on_behind_a_line_of_more_than_80_characters) {
    // The comment is 207 characters long; all of it must be passed over up to its line end, so
    // that `GOBACK` starts a line of its own.
    reading program{"      *" + std::string(200, '*') + "\n           GOBACK.\n"};
    EXPECT_THAT(program.statements(), ElementsAre("GOBACK"));
}

TEST(source_lines, go_to_the_expanded_source_under_the_number_of_their_logical_line) {
    reading program{fixed_format(R"(
P.
    DISPLAY "it's"
* not counted

    MOVE LONG-NA
-    ME TO B
    COPY MEMBER.
    GOBACK.)")};
    program.work.add_copybook("MEMBER", "    ADD 1 TO A.   \n    ADD 2 TO A.");
    program.read_all();
    // The blank line takes a number and the comment does not, which puts MOVE two behind DISPLAY.
    // The continuation shares the 000004 of the line it continues. The copybook's lines follow the
    // COPY statement and take numbers from the same run, so GOBACK goes on behind them.
    EXPECT_EQ(program.exp_lines(), (texts{
                                       R"("PROG    ","000000"," P.")",
                                       R"("PROG    ","000002","     DISPLAY 'IT'S'")",
                                       R"("PROG    ","000004","     MOVE LONG-NA")",
                                       R"("PROG    ","000004","-    ME TO B")",
                                       R"("PROG    ","000006","     COPY MEMBER.")",
                                       R"("PROG    ","000007","     ADD 1 TO A.")",
                                       R"("PROG    ","000009","     ADD 2 TO A.")",
                                       R"("PROG    ","000010","     GOBACK.")",
                                   }));
    EXPECT_EQ(program.run.line_number, 11);
}

// The tab is noticed before its line is counted, hence the 1 for a tab in the second line. A
// comment line is checked too. The statement has a blank in place of the tab, while the expanded
// source keeps it.
TEST(source_lines, report_a_tab_with_the_count_of_the_line_before) {
    reading program{"       P.\n           MOVE\tA TO B.\n      *\tCOMMENT\n"};
    EXPECT_THAT(program.statements(), ElementsAre("P:", "MOVE A TO B"));
    EXPECT_THAT(program.messages(), ElementsAre("DATA0025 tab characters", "DATA0025 tab characters"));
    EXPECT_THAT(program.log(),
                HasSubstr("\tProgram ID:  src/PROG.CBL\n\tCopy book:          \n\tLine Number: 1\n"));
    EXPECT_THAT(program.exp_lines().at(1), HasSubstr("MOVE\tA"));
}

TEST(source_lines, report_each_line_beyond_999999_and_do_not_wrap) {
    reading program{fixed_format("A.\nB.\nC.")};
    // Three lines on from 999'998 the number is 1'000'001, so the last two lie beyond the limit.
    // The member's count likewise goes from 65'535 to 65'538, past what 16 bits hold.
    program.run.line_number = 999'998;
    program.reader.program.line_counter = 65'535;
    program.read_all();
    EXPECT_THAT(program.messages(), ElementsAre("DATA0068 too many lines", "DATA0068 too many lines"));
    EXPECT_THAT(program.log(), HasSubstr("Line Number: 65538\n"));
    EXPECT_EQ(program.exp_lines().back(), R"("PROG    ","1000001"," C.")");
}

// The same three lines as in the test before, but in the first pass, where the second of the two
// messages is left out.
TEST(source_lines, report_only_the_first_line_beyond_999999_of_a_project) {
    reading program{fixed_format("A.\nB.\nC."), division::identification, reader_mode::first_pass};
    program.run.line_number = 999'998;
    program.read_all();
    EXPECT_THAT(program.messages(), ElementsAre("DATA0068 too many lines"));
}

TEST(source_lines, show_progress_every_500_lines_as_the_mode_asks) {
    const std::string progress = "\nPROG     -           000500\nPROG     - MEMBER    001000";
    const struct {
        reader_mode mode;
        std::string screen;
        std::size_t exp_lines;
    } cases[] = {
        {reader_mode::parser, progress, 1201},
        {reader_mode::first_pass, progress, 0},
        {reader_mode::second_pass, "", 0},
    };
    // The 1201 lines are 600, the COPY statement and another 600; the two passes write no expanded
    // source.
    for (const auto& [mode, screen, exp_lines] : cases) {
        reading program{fixed_format(repeated("P.\n", 600) + "COPY MEMBER."), division::procedure, mode};
        program.work.add_copybook("MEMBER", repeated("P.\n", 600));
        program.read_all();
        EXPECT_EQ(program.console.screen, screen);
        EXPECT_EQ(program.exp_lines().size(), exp_lines);
    }
}

TEST(source_lines, ask_until_the_key_is_Y_or_N) {
    // Each key that is neither letter brings the question back, even the line end between `x` and
    // `N`, which makes three prompts. Either case of a letter will do.
    const struct {
        const char* keys;
        int prompts;
        int exit_code;
    } cases[] = {{"n", 1, 0}, {"x\nN", 3, 0}, {"y", 1, 255}, {" Y", 2, 255}};
    for (const auto& [keys, prompts, exit_code] : cases) {
        SCOPED_TRACE(keys);
        reading program{fixed_format("P.")};
        program.console.keys = keys;
        EXPECT_EQ(program.exit_code_of([&] { program.read_all(); }), exit_code);
        EXPECT_EQ(
            program.console.screen,
            repeated("\nQuit? Y/N\n", prompts) +
                (exit_code == 0 ? ""
                                : "FILES CLOSED = 3\nKUR  SOURCE  CODE  EXPANDER -- TERMINATED EARLY\n"));
    }
}

}  // namespace
}  // namespace kur::test
