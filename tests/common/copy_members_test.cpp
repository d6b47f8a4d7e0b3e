/*
 * Checks how COPY and EXEC SQL INCLUDE bring a member into the statements that are read, and how
 * REPLACING edits it on the way. Most tests are tables of source, expected statements, expected
 * messages and copybooks, which expect_statements() runs one by one, while the others build a
 * `reading` themselves to set a path or look at the log. In the expected text a literal stands in
 * angle brackets, a paragraph name ends in a colon, and a statement that never met its period ends
 * in three dots.
 */
#include "common/copy_members.h"

#include <gmock/gmock.h>

#include "tests/common/reading.h"

namespace kur::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name in the statement loses its directory, drive and extension and is cut to 12 characters,
// so FIFTEEN89012345 finds FIFTEEN89012.CPY. The file may have no extension, or be in lower case.
TEST(COPY, finds_its_member_in_the_copybook_directory_only) {
    const std::pair<std::string, const char*> cases[] = {
        {"COPY CUSTREC.", "custrec.cpy"},
        {"COPY CUSTREC OF LIBRARY SUPPRESS.", "CUSTREC"},
        {"COPY CUSTREC.TXT\n    .", "custrec.txt"},
        {"COPY 'LIB\\SUB.TXT'.", "SUB.CPY"},
        {"COPY \"../../SUB\".", "SUB.CPY"},
        {"COPY A:SUB.", "SUB.CPY"},
        {"COPY FIFTEEN89012345.", "FIFTEEN89012.CPY"},
        {"EXEC SQL INCLUDE SQLCA END-EXEC.", "SQLCA.CPY"},
        {"EXEC SQL\nINCLUDE SQLCA\nEND-EXEC", "SQLCA.CPY"},
    };
    for (const auto& [statement, file] : cases) {
        SCOPED_TRACE(statement);
        reading program{fixed_format(statement + " 01 AFTER."), division::storage};
        // The directory has a dot of its own, which must not be taken for the start of the
        // member's extension.
        program.reader.copybook_path = "lib.v2/";
        // The case writes no other file to this directory, so 01 COPIED can come only from a
        // member found under this name.
        write_file(std::string{"lib.v2/"} + file, fixed_format("01 COPIED."));
        EXPECT_THAT(program.statements(), ElementsAre("01 COPIED", "01 AFTER"));
    }
}

// In the second case the member's 'B' ends the DISPLAY begun before COPY, and the member's own
// DISPLAY 'C' takes the 'D' that follows it. In the third, N holds only a comment, and the MOVE
// goes on through M to the X behind it. In the last, the open literal costs the member's DISPLAY
// but not the GOBACK outside.
TEST(COPY, lets_a_statement_and_its_literals_run_across_either_end_of_the_member) {
    const reading_case cases[] = {
        {"    DISPLAY 'A'. COPY M. DISPLAY 'C'.\nP.",
         {"DISPLAY <A>", "DISPLAY <B>", "DISPLAY <C>", "P:"},
         {},
         {{"M", "    DISPLAY 'B'."}}},
        {"    DISPLAY 'A' COPY M. 'D'.",
         {"DISPLAY <A> <B>", "DISPLAY <C> <D>"},
         {},
         {{"M", "'B' DISPLAY 'C'"}}},
        {"    MOVE 'A' COPY M. X.", {"MOVE <A> TO X"}, {}, {{"M", "COPY N. TO"}, {"N", "* nothing"}}},
        {"    COPY M. GOBACK.", {"GOBACK"}, {"DATA0017 unknown literal"}, {{"M", "DISPLAY\n'OPEN"}}},
    };
    expect_statements(division::procedure, cases);
}

// Reading resumes on the member's next line. In the second case the dropped statement began in the
// program, so DISPLAY 'A' goes with it.
TEST(COPY, reads_on_in_the_member_behind_a_literal_that_is_left_open) {
    const reading_case cases[] = {
        {"    COPY M. GOBACK.",
         {"MOVE A TO B", "GOBACK"},
         {"DATA0017 unknown literal"},
         {{"M", "DISPLAY\n'OPEN\nMOVE A TO B."}}},
        {"    DISPLAY 'A' COPY M. GOBACK.",
         {"MOVE A TO B", "GOBACK"},
         {"DATA0017 unknown literal"},
         {{"M", "'OPEN\nMOVE A TO B."}}},
    };
    expect_statements(division::procedure, cases);
}

// In the last case M copies N, whose COPY M.TXT is refused because M is still open; the extension
// makes no difference. Once both are closed, the program's own COPY N is followed afresh: it now
// opens M, and M's COPY N is the one refused.
TEST(COPY, skips_a_member_that_is_missing_or_already_open) {
    const reading_case cases[] = {
        {"01 A VALUE 'X' COPY NONE. 01 B.", {"01 A VALUE <X>", "01 B"}, {"FILE0001 NONE.cpy"}},
        {"COPY '..'. 01 B.", {"01 B"}, {"FILE0001 ..cpy"}},
        {"COPY M. COPY N.",
         {"01 M", "01 N", "01 N", "01 M"},
         {"DATA0031 COPY M.TXT", "DATA0031 COPY N"},
         {{"M", "01 M. COPY N."}, {"N", "01 N. COPY M.TXT."}}},
    };
    expect_statements(division::storage, cases);
}

// M901 exists, so the message comes from the depth limit and not from a missing file: M1 to M900
// are open when M900 asks for it.
TEST(COPY, is_followed_900_deep) {
    reading program{fixed_format("COPY M1. 01 AFTER."), division::storage};
    for (int depth = 1; depth <= 901; ++depth) {
        program.work.add_copybook("M" + std::to_string(depth), "COPY M" + std::to_string(depth + 1) + '.');
    }
    EXPECT_THAT(program.statements(), ElementsAre("01 AFTER"));
    EXPECT_THAT(program.messages(), ElementsAre("DATA0031 COPY M901"));
}

// Phrases apply in turn to each other's results, so with A BY B, B BY C both words of MOVE A TO B
// end as C. A word matches whole, so A leaves A-1 alone, while :TAG:, (NAME) and a trailing hyphen
// as in PFX- also match parts of words, the last only at the front. An empty replacement changes
// nothing. The last member has no period, hence the dots.
TEST(REPLACING, changes_whole_words_and_tagged_parts_of_words) {
    const struct {
        std::string phrase, member, replaced;
    } cases[] = {
        {"A BY XY", "MOVE A TO MAX A-1 B-A T(A).", "MOVE XY TO MAX A-1 B-A T(XY)"},
        {"==A== BY ==B== LEAD BY ==TRAIL==", "MOVE A TO LEAD.", "MOVE B TO TRAIL"},
        {"A BY B, B BY C", "MOVE A TO B.", "MOVE C TO C"},
        {"== A. B\n    == BY ==C== ==TO X== BY == TO A A ==", "MOVE 1 TO X.", "MOVE 1 TO A A"},
        {"==:TAG:== BY ==WS==", "MOVE :TAG:-A TO B:TAG::TAG:.", "MOVE WS-A TO BWSWS"},
        {"==PFX-== BY ==WS-==", "MOVE PFX-A TO MY-PFX-A.", "MOVE WS-A TO MY-PFX-A"},
        {"==(NAME)== BY ==IN==", "MOVE FLG-(NAME)-OK TO (NAME)C.", "MOVE FLG-IN-OK TO INC"},
        {"1 BY 2 X BY Y", "DISPLAY 'A' 1 X'1' X.", "DISPLAY <A> 2 X<1> Y"},
        {"'ABC' BY 'XYZ'", "MOVE 'ABC' TO ABC.", "MOVE <XYZ> TO XYZ"},
        {"'SUBA' BY 'SUBB'", "CALL \"SUBA\" USING W1 'SUBAX'.", "CALL <SUBB> USING W1 <SUBAX>"},
        {"'SUBA' BY SUBB", "CALL 'SUBA'.", "CALL SUBB"},
        {"=='SUBA'== BY =='SUBB'==", "CALL 'SUBA' USING SUBA X'SUBA'.", "CALL <SUBB> USING SUBA X<SUBA>"},
        {"==X 'A'== BY =='B' Y==", "DISPLAY 'A' X 'AA' X 'A'.", "DISPLAY <A> X <AA> <B> Y"},
        {"==A== BY =='NEW'==", "DISPLAY 'OLD' A A.", "DISPLAY <OLD> <NEW> <NEW>"},
        {"==A== BY ==== ==B== BY == ==", "MOVE A TO B.", "MOVE A TO B"},
        {"T BY U", "EXEC SQL DELETE FROM T END-EXEC.", "DELETE FROM U END-EXEC"},
        {"A BY B", "MOVE A TO C", "MOVE B TO C..."},
    };
    for (const auto& [phrase, member, replaced] : cases) {
        const reading_case copy[] = {{"COPY M REPLACING\n" + phrase + '.', {replaced}, {}, {{"M", member}}}};
        expect_statements(division::procedure, copy);
    }
}

// X BY N turns the nested COPY X into COPY N, but the A inside N stays, as does the A behind the
// COPY statement.
TEST(REPLACING, reaches_a_nested_COPY_statement_but_not_its_member) {
    const reading_case cases[] = {
        {"COPY M REPLACING A BY LONGER X BY N. 01 A.",
         {"01 LONGER PIC A", "01 A"},
         {},
         {{"M", "01 A COPY X."}, {"N", "PIC A."}}},
    };
    expect_statements(division::storage, cases);
}

TEST(REPLACING, that_is_malformed_is_reported_and_not_applied) {
    // A std::string, because the list holds plain character pointers, which + could not join to
    // the text around them.
    for (const std::string phrase :
         {"==A== BY B", "A BY B C", "A WITH B", "A BY", "LEADING ==A== BY ==B=="}) {
        reading program{fixed_format("COPY M REPLACING " + phrase + '.'), division::storage};
        program.work.add_copybook("M", "01 A.");
        EXPECT_THAT(program.statements(), ElementsAre("01 A"));
        EXPECT_THAT(program.messages(), ElementsAre("DATA0014 COPY M REPLACING " + phrase));
        EXPECT_THAT(program.log(),
                    HasSubstr("\tProgram ID:  M\n\tCopy book:           \n\tLine Number: 0\n"));
    }
}

// The statement that grows too long is dropped, also when it runs across the end of the member, and is
// reported once, also when it was too long before it was replaced in.
TEST(REPLACING, cannot_grow_a_statement_without_limit) {
    // Each of the 30 phrases turns one A into four, and each works on the result of the one
    // before, so a single A would grow to 4 to the power of 30 words.
    const std::string COPY = "COPY M REPLACING\n" + repeated("A BY ==A A A A==\n", 30) + ".";
    // 400 lines of 18 characters, 7,200 in all, are too long before anything is replaced.
    const std::string too_long = "01 A VALUE\n" + repeated("1 2 3 4 5 6 7 8 9\n", 400) + ".";
    const reading_case cases[] = {
        {COPY + " 01 AFTER.", {"01 B", "01 AFTER"}, {"DATA0047 buffer overflow"}, {{"M", "01 A.\n01 B."}}},
        {COPY + " PIC X. 01 AFTER.",
         {"01 B", "01 AFTER"},
         {"DATA0047 buffer overflow"},
         {{"M", "01 B.\n01 A"}}},
        {"COPY M REPLACING X BY Y. 01 AFTER.",
         {"01 B", "01 AFTER"},
         {"DATA0047 buffer overflow"},
         {{"M", too_long + "\n01 B."}}},
    };
    expect_statements(division::storage, cases);
}

}  // namespace
}  // namespace kur::test
