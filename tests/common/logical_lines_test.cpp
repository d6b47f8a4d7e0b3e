/*
 * Checks how source lines are joined into statements: literals that are taken out, words and
 * literals continued on another line, the length limit, and what is dropped when a literal stays
 * open. Several tests repeat the reading in the three reader modes or compare the expanded source,
 * which keeps lines that the statements lose. The last test uses the literal list by itself.
 */
#include "common/logical_lines.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/common/reading.h"

namespace kur::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

// A doubled quote inside a literal becomes two blanks, and a literal is cut to 30 characters.
// Blanks at the end of a continued line are dropped, and a comment line may stand in between. A
// continuation line without an opening quote loses the four characters behind its hyphen, so
// -1234CD adds CD.
TEST(logical_lines, have_their_literals_taken_out_from_left_to_right) {
    const reading_case cases[] = {
        {R"(DISPLAY 'A, B. ' "IT'S" 'SAY "X"'.)", {R"(DISPLAY <A, B. > <IT'S> <SAY "X">)"}},
        {"DISPLAY 'IT''S' '' '''' X'0D'.", {"DISPLAY <IT  S> <> <  > X<0D>"}},
        {"DISPLAY '1234567890123456789012345678901234567890'.", {"DISPLAY <123456789012345678901234567890>"}},
        {"DISPLAY 'AB   \n-    'CD' \"E\n*   'COMMENT\n-    \"F\".", {"DISPLAY <ABCD> <EF>"}},
        {"DISPLAY \"AB\n-1234CD\n-    \"\".", {"DISPLAY <ABCD>"}},
    };
    expect_statements(division::procedure, cases);
}

// The first line's closing quote stands in column 72, so its continuation line opens an empty literal and
// then one that is never closed. The statement that the open literal falls into is dropped, its part on
// earlier lines with it, and the next line begins another.
TEST(logical_lines, that_leave_a_literal_open_drop_only_their_statement_in_every_mode) {
    const std::string source = fixed_format(R"(
01  ALPHA PIC X(40) VALUE "A+0B-1C*2D/3E=4FL5G,6H;7I.8J123456789"
-    ""9K(L)M>N<O PQRSTUVWXYZ".
01  BETA PIC X. 01 GAMMA VALUE 'OPEN
PROCEDURE DIVISION.
P.  DISPLAY A
    'OPEN.
    PERFORM Q
    MOVE 'AB
-    'CD
-    'EF
    GOBACK.
    DISPLAY 'OPEN)");
    ASSERT_EQ(source.substr(0, source.find('\n')).rfind('"') + 1, 72);  // the column of the closing quote
    for (const reader_mode mode : {reader_mode::parser, reader_mode::first_pass, reader_mode::second_pass}) {
        SCOPED_TRACE(static_cast<int>(mode));
        reading program{source, division::storage, mode};
        // The empty statement stands where PROCEDURE DIVISION was read.
        EXPECT_THAT(program.statements(), ElementsAre("01 BETA PIC X", "", "P:", "PERFORM Q", "GOBACK"));
        // One message each for ALPHA, GAMMA, DISPLAY A, the MOVE with its two continuation lines,
        // and the DISPLAY that ends the source.
        EXPECT_EQ(program.messages(), texts(5, "DATA0017 unknown literal"));
    }
}

// A continuation line is written with the number of the line it continues, so both lines of the
// dropped DISPLAY carry 2, and GOBACK on the fourth line has 4.
TEST(logical_lines, that_are_dropped_still_go_to_the_expanded_source) {
    reading program{fixed_format("P.\n    DISPLAY 'AB\n-    'CD\n    GOBACK.")};
    std::vector<std::pair<std::string, int>> seen;
    for (const seen_statement& statement : program.read_all()) {
        seen.emplace_back(statement.text, statement.line);
    }
    EXPECT_THAT(seen, ElementsAre(Pair("P:", 0), Pair("GOBACK", 4)));
    EXPECT_EQ(program.exp_lines(), (texts{
                                       R"("PROG    ","000000"," P.")",
                                       R"("PROG    ","000002","     DISPLAY 'AB")",
                                       R"("PROG    ","000002","-    'CD")",
                                       R"("PROG    ","000004","     GOBACK.")",
                                   }));
}

// The blanks that pad the first line never split SUBPROG. Blanks at the end of a continued literal
// are different: the parser mode drops them and the two pass modes keep them.
TEST(logical_lines, join_a_word_from_a_padded_line_in_every_mode) {
    const std::pair<reader_mode, const char*> cases[] = {
        {reader_mode::parser, "CALL SUBPROG <AB>"},
        {reader_mode::first_pass, "CALL SUBPROG <A  B>"},
        {reader_mode::second_pass, "CALL SUBPROG <A  B>"},
    };
    for (const auto& [mode, expected] : cases) {
        reading program{fixed_format(padded("    CALL SUB", 65) + "\n-       PROG 'A  \n-    'B'."),
                        division::procedure, mode};
        EXPECT_THAT(program.statements(), ElementsAre(expected));
    }
}

TEST(logical_lines, may_have_2920_characters) {
    // Each of these lines counts 40, with its indicator.
    const std::string longest =
        "DISPLAY " + std::string(31, 'A') + repeated("\n-" + std::string(39, 'A'), 72);
    // 73 lines of 40 make 2920. The statement itself is shorter, as the hyphens are not part of
    // it.
    const reading_case cases[] = {
        {longest + "\n.", {"DISPLAY " + std::string(31 + 39 * 72, 'A')}},
    };
    expect_statements(division::procedure, cases);

    // A line that is longer is dropped with its statement and the continuation lines that follow.
    reading program{fixed_format(longest + "A\n-    MOVE X TO Y\n    GOBACK.")};
    EXPECT_THAT(program.statements(), ElementsAre("GOBACK"));
    EXPECT_THAT(program.messages(), ElementsAre("DATA0047 buffer overflow"));
    // The 73 lines of the dropped statement, the dropped MOVE and GOBACK are all written out.
    EXPECT_THAT(program.exp_lines(), SizeIs(75));
}

TEST(literals, can_be_taken_once_and_their_numbers_do_not_wrap) {
    // Starting at 70,000 puts the first number beyond 16 bits, where it would wrap to 4465.
    literal_list literals(70'000);
    const std::string token = add_literal_node(literals, "TEXT");
    EXPECT_EQ(token, "\"70001");
    EXPECT_EQ(take_literal(literals, token + ") TO X"), "TEXT");
    // A number already taken, one never given out, zero, no digits at all and a number too large
    // for 64 bits all yield the same word.
    for (const char* spent : {"\"70001", "\"70002", "\"0", "\"", "\"99999999999999999999"}) {
        EXPECT_EQ(take_literal(literals, spent), "UNKNOWN") << spent;
    }
}

}  // namespace
}  // namespace kur::test
