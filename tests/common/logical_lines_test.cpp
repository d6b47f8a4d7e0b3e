#include "common/logical_lines.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/common/reading.h"

namespace kur::test {
namespace {

using testing::ElementsAre;

TEST(logical_lines, have_their_literals_taken_out_from_left_to_right) {
    const reading_case cases[] = {
        {R"(DISPLAY 'A, B. ' "IT'S" 'SAY "X"'.)", {R"(DISPLAY <A, B. > <IT'S> <SAY "X">)"}},
        {"DISPLAY 'IT''S' '' '''' X'0D'.", {"DISPLAY <IT  S> <> <  > X<0D>"}},
        {"DISPLAY '1234567890123456789012345678901234567890'.", {"DISPLAY <123456789012345678901234567890>"}},
        {"DISPLAY 'AB   \n-    'CD' \"E\n*   'COMMENT\n-    \"F\".", {"DISPLAY <ABCD> <EF>"}},
        {"DISPLAY \"AB\n-1234CD\n-    \"\".", {"DISPLAY <ABCD>"}},
        {"GOBACK.\nDISPLAY A\n    'OPEN.\nGOBACK.", {"GOBACK"}, {"DATA0017 unknown literal"}},
    };
    expect_statements(division::procedure, cases);
}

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
    const reading_case cases[] = {
        {longest + "\n.", {"DISPLAY " + std::string(31 + 39 * 72, 'A')}},
        {longest + "A\n.\nGOBACK.", {}, {"DATA0047 buffer overflow"}},
    };
    expect_statements(division::procedure, cases);
}

TEST(literals, can_be_taken_once_and_their_numbers_do_not_wrap) {
    literal_list literals(70'000);
    const std::string token = add_literal_node(literals, "TEXT");
    EXPECT_EQ(token, "\"70001");
    EXPECT_EQ(take_literal(literals, token + ") TO X"), "TEXT");
    for (const char* spent : {"\"70001", "\"70002", "\"0", "\"", "\"99999999999999999999"}) {
        EXPECT_EQ(take_literal(literals, spent), "UNKNOWN") << spent;
    }
}

}  // namespace
}  // namespace kur::test
