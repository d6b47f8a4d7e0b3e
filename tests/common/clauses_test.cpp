/*
 * Checks the helpers that take clauses apart: two that delete words from a text in place, and the
 * parser of SELECT entries. The parser works on the current statement of a reader, so its tests
 * wrap each entry as fixed-format source, start in the environment division and read one statement
 * before they parse.
 */
#include "common/clauses.h"

#include <gmock/gmock.h>

#include "common/statements.h"
#include "tests/common/reading.h"

namespace kur::test {
namespace {

TEST(delete_reserved_word, removes_every_occurrence_but_not_the_first_word) {
    // In the first case the leading TO stays, both neighbouring TOs go although they share a
    // blank, and TOTAL survives because no blank follows its first two letters. The equals sign
    // leaves a blank, so that C and D stay two words.
    const struct {
        const char *text, *result;
    } cases[] = {
        {"TO A TO TO TOTAL GIVING C=D ", "TO A TOTAL C D "},
        {" TO A TO B ", " A B "},  // a blank in front makes the first word one to delete
        {"XTO TO B ", "XTO B "},   // the word must stand behind a blank
    };
    for (const auto& [text, result] : cases) {
        SCOPED_TRACE(text);
        std::string changed = text;
        delete_reserved_word(changed, {" TO ", " GIVING ", "="});
        EXPECT_EQ(changed, result);
    }
}

TEST(delete_reserved_word_w_var, takes_the_next_word_along) {
    // IS-A and B go with the KEY before them. The last KEY has no word behind it and goes alone.
    std::string text = "READ F KEY IS-A KEY B INTO C KEY ";
    delete_reserved_word_w_var(text, " KEY ");
    EXPECT_EQ(text, "READ F INTO C ");
}

TEST(parse_SELECT_entry, gives_the_file_name_and_the_last_part_of_the_ASSIGN_name) {
    // A period separates parts as a hyphen does, so `PAY.DAT` gives DAT. PRINTER alone yields
    // DISK, while device words before a name are skipped. The last case shows the limits: 35
    // characters are cut to 30 for the file name, and 10 to 8 for the DD name.
    const struct {
        const char *entry, *file_name, *DD_name;
    } cases[] = {
        {"SELECT OPTIONAL F ASSIGN TO UT-S-INFILE STATUS S.", "F", "INFILE"},
        {"SELECT NOT OPTIONAL F ASSIGN SYS010-UT-2400-S-MASTER.", "F", "MASTER"},
        {"SELECT F ASSIGN TO PRINTER.", "F", "DISK"},
        {"SELECT F ASSIGN TO EXTERNAL LINE ADVANCING FILE MYDD.", "F", "MYDD"},
        {"SELECT F ASSIGN TO 'UT-S-INPUT'.", "F", "INPUT"},
        {"SELECT F ASSIGN TO 'PAY.DAT'.", "F", "DAT"},
        {"SELECT A2345678901234567890123456789012345 ASSIGN S-TEN4567890.", "A23456789012345678901234567890",
         "TEN45678"},
    };
    for (const auto& [entry, file_name, DD_name] : cases) {
        SCOPED_TRACE(entry);
        reading program{fixed_format(entry), division::environment};
        ASSERT_TRUE(read_statement(program.reader));
        EXPECT_THAT(parse_SELECT_entry(program.reader),
                    testing::Optional(testing::FieldsAre(file_name, DD_name, testing::_)));
    }
}

TEST(parse_SELECT_entry, reports_an_entry_without_a_name_or_without_ASSIGN) {
    // The first entry has a file name but no ASSIGN, the second not even a name. The message
    // quotes the statement with a blank in place of its period.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT OPTIONAL F.", "\tLine Number: 1\n\tSource Text: SELECT OPTIONAL F \n"},
        {"SELECT.", "\tLine Number: 0\n\tSource Text: SELECT \n"},
    };
    for (const auto& [entry, context] : cases) {
        reading program{fixed_format(entry), division::environment};
        ASSERT_TRUE(read_statement(program.reader));
        EXPECT_FALSE(parse_SELECT_entry(program.reader));
        EXPECT_THAT(program.log(),
                    testing::AllOf(testing::StartsWith("DATA 0065"), testing::HasSubstr(context)));
    }
}

}  // namespace
}  // namespace kur::test
