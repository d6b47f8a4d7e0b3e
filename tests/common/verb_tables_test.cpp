/*
 * Tests how a word is looked up as a verb of COBOL, CICS or SQL. Only the COBOL lookup is also
 * given the statement read so far, which can rule a verb out.
 */
#include "common/verb_tables.h"

#include <gtest/gtest.h>

namespace kur {
namespace {

TEST(COBOL_verb_code, goes_by_the_whole_word_and_the_statement_before_it) {
    using enum COBOL_verb;
    // One period behind the word is forgiven, two are not. END is no verb behind AT, nor NEXT
    // behind a READ, since there they continue the statement. Words that merely begin like a verb,
    // such as MOVES or NOTED, must not match.
    const struct {
        const char *word, *statement;
        COBOL_verb verb;
    } cases[] = {
        {"ACCEPT", "", ACCEPT},
        {"WRITE.", "", WRITE},
        {"MOVE..", "", none},
        {"MOVES", "", none},
        {"END-WRITE", "", END_WRITE},
        {"EXIT", "", EXIT},     // behind ELSE and EXEC, of its first letter and length
        {"ENTRY.", "", ENTRY},  // behind ENTER
        {"END", "MOVE A TO B ", END},
        {"END", "READ F AT ", none},
        {"END", "RETURN F AT ", none},
        {"END", "SEARCH T AT ", none},
        {"NEXT", "IF A ", NEXT},
        {"NEXT", "READ F ", none},
        {"NOTE\"1", "", NOTE},
        {"NOTED", "", none},
        {"NOTE-1", "", none},
        {"NOTE:FOURTEEN!", "", none},
        {"ON", "", none},
        {"ZERO", "", none},
        {"\"1", "", none},
        {".", "", none},
    };
    for (const auto& [word, statement, verb] : cases) {
        EXPECT_EQ(COBOL_verb_code(word, statement), verb) << statement << word;
    }
}

TEST(EXEC_verb_codes, take_only_the_exact_word) {
    EXPECT_EQ(CICS_verb_code("READQ"), CICS_verb::READQ);
    // Unlike the COBOL lookup, this one does not forgive a period.
    EXPECT_EQ(CICS_verb_code("READ."), CICS_verb::none);
    EXPECT_EQ(SQL_verb_code("UPDATE"), SQL_verb::UPDATE);
    EXPECT_EQ(SQL_verb_code(""), SQL_verb::none);
}

}  // namespace
}  // namespace kur
