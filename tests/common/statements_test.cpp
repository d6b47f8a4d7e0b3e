/*
 * Runs small programs through the statement reader and compares the statements that come out, and
 * the messages given on the way. Most tests are tables of `reading_case` for `expect_statements`,
 * which is told the division in which reading begins, because a verb ends the statement before it
 * only in the PROCEDURE DIVISION. Where a statement's line, verb or state matters, the test makes
 * a `reading` and looks at what `read_all` gives. An unindented source line begins in area A and
 * one indented by four blanks in area B, and some headers count only in the first.
 */
#include "common/statements.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/common/reading.h"

namespace kur::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(statements, end_at_a_period_or_where_the_next_verb_begins) {
    // Commas and semicolons separate words like blanks, and the period within 1.5 ends nothing.
    // Whether a word is a verb depends on what stands before it: NEXT begins a statement behind a
    // condition but not behind READ F, and the END of AT END belongs to the READ.
    const reading_case cases[] = {
        {"MOVE A TO B,C;D ADD 1.5\n    TO D .", {"MOVE A TO B C D", "ADD 1.5 TO D"}},
        {"    IF X = 1 NEXT SENTENCE ELSE MOVE 1 TO Y END-IF.",
         {"IF X = 1", "NEXT SENTENCE", "ELSE", "MOVE 1 TO Y", "END-IF"}},
        {"    READ F NEXT RECORD AT END MOVE 1 TO E.", {"READ F NEXT RECORD AT END", "MOVE 1 TO E"}},
        {"    SORT F ON ASCENDING KEY K GO TO A B DEPENDING ON I.",
         {"SORT F ON ASCENDING KEY K", "GO TO A B DEPENDING ON I"}},
        {"    SET S TO ON MERGE F ON KEY K.", {"SET S TO ON", "MERGE F ON KEY K"}},
        {"    GOBACK.\n    MOVE 'X' TO", {"GOBACK", "MOVE <X> TO..."}},
    };
    expect_statements(division::procedure, cases);
}

TEST(statements, that_begin_with_no_verb_are_procedure_names) {
    // A name need not stand in area A, as PARA-2 shows, nor have a period, as PARA-3 shows. A
    // section header may be spread over lines, and its number is dropped. START, though a verb, is
    // a name when it stands alone in area A, while EXIT, GOBACK, CONTINUE and END-IF remain
    // statements there. A period on its own gives no statement.
    const reading_case cases[] = {
        {"PARA-1. EXIT.\n    PARA-2.\nPARA-3\n    GOBACK.",
         {"PARA-1:", "EXIT", "PARA-2:", "PARA-3:", "GOBACK"}},
        {"S1 SECTION.\nS2 SECTION 50.\nS3\nSECTION\n.\nS4 SECTION GOBACK.",
         {"S1 SECTION:", "S2 SECTION:", "S3 SECTION:", "S4 SECTION:", "GOBACK"}},
        {"START.\nEXIT.\nGOBACK.\nCONTINUE.\nEND-IF.\nSTOP RUN.",
         {"START:", "EXIT", "GOBACK", "CONTINUE", "END-IF", "STOP RUN"}},
        {"    EXEC SQL COMMIT END-EXEC\n    .\n.\nP.", {"COMMIT END-EXEC", "P:"}},
        {"    IF(A = B) PERFORM P UNTIL(T(I)) IF(C) EXIT.",
         {"IF (A = B)", "PERFORM P UNTIL (T(I))", "IF (C)", "EXIT"}},
    };
    expect_statements(division::procedure, cases);
}

// Of a statement with ON SIZE ERROR only the phrase goes, and the statements on either side stay.
// A NOTE that opens a paragraph takes the whole paragraph with it, up to the next name; anywhere
// else it takes just its own sentence. EXIT with a further word is dropped, unlike plain EXIT. END
// PROGRAM gives a message and ends the reading, so the P behind it never appears.
TEST(statements, leave_out_what_is_not_analysed) {
    const reading_case cases[] = {
        {"    ADD A TO B ON SIZE ERROR MOVE 0 TO B.", {"ADD A TO B", "MOVE 0 TO B"}},
        {"    EXEC SQL COMMIT END-EXEC NOT ON SIZE ERROR GOBACK.", {"COMMIT END-EXEC", "GOBACK"}},
        {"    ADD A TO B ON SIZE ERROR NEXT SENTENCE.\nP.", {"ADD A TO B", "P:"}},
        {"DECLARATIVES.\nD SECTION. USE AFTER ERROR.\n    MOVE A TO B.\nEND DECLARATIVES.\nP.", {"P:"}},
        {"    GOBACK. NOTE MOVE THIS\n    AWAY. STOP RUN.", {"GOBACK", "STOP RUN"}},
        // Only a statement that expects a PICTURE string keeps a comma within a word.
        {"    DISPLAY PIC NOTE,X. MOVE A TO B.", {"DISPLAY PIC", "MOVE A TO B"}},
        {"P. NOTE ONE. MOVE A TO B.\n    STOP RUN.\nQ.\n    NOTE THE LAST. ONE.", {"P:", "Q:"}},
        {"    EXIT PROGRAM.\n    EXIT PARAGRAPH.\nP.", {"P:"}},
        {"    EXIT PERFORM CYCLE END-IF EXIT PERFORM END-PERFORM.", {"END-IF", "END-PERFORM"}},
        {"    IF A EXIT ELSE MOVE A TO B.", {"IF A", "ELSE", "MOVE A TO B"}},
        {"    EXEC DLI GU SEGMENT(A)\n    END-EXEC. GOBACK.", {"GOBACK"}},
        {"    GOBACK.\nEND PROGRAM X.\nP.", {"GOBACK"}, {"DATA0054 PROGRAM"}},
    };
    expect_statements(division::procedure, cases);
}

// A NOTE sentence is dropped up to its period, as a statement is whose line breaks off.
TEST(statements, leave_out_DECLARATIVES_and_a_NOTE_paragraph_whole_whatever_breaks_off_there) {
    // An apostrophe in prose opens a literal that its line does not close, which breaks the line
    // off. In the last case the sentence runs on to the period behind B, so the MOVE is lost with
    // it and STOP RUN is the next statement.
    const reading_case cases[] = {
        {"DECLARATIVES.\nD SECTION.\n    DISPLAY 'OPEN\n    MOVE A TO B.\nEND DECLARATIVES.\nP.",
         {"P:"},
         {"DATA0017 unknown literal"}},
        {"P. NOTE IT\n    DOESN'T\n    DO MUCH.\nQ.\n    GOBACK.",
         {"P:", "Q:", "GOBACK"},
         {"DATA0017 unknown literal"}},
        {"    GOBACK. NOTE IT'S\n    MOVE A TO B.\n    STOP RUN.",
         {"GOBACK", "STOP RUN"},
         {"DATA0017 unknown literal"}},
    };
    expect_statements(division::procedure, cases);
}

// What follows a line that broke off belongs to its statement up to the statement's usual end.
TEST(statements, drop_the_lines_behind_one_that_broke_off_up_to_the_end_of_its_statement) {
    // The usual end may be a period, the next verb, END-EXEC or a name in area A. In the second
    // case `AND B` is dropped and MOVE is read again; in the fourth no period comes, and Q ends
    // the MOVE. In the last case END-EXEC lies within the open literal and is not seen, so the
    // first GOBACK still counts as part of the SQL statement and only P2 ends it.
    const reading_case cases[] = {
        {"P1.\n    MOVE 'ABC\n         TO X.\n    PERFORM P2.\nP2.\n    GOBACK.",
         {"P1:", "PERFORM P2", "P2:", "GOBACK"},
         {"DATA0017 unknown literal"}},
        {"    IF A = 'X\n       AND B\n       MOVE 1 TO C\n    END-IF.",
         {"MOVE 1 TO C", "END-IF"},
         {"DATA0017 unknown literal"}},
        {"    EXEC SQL SELECT A INTO :X FROM T WHERE B = 'Y\n      AND C = :Y END-EXEC.\n    GOBACK.",
         {"GOBACK"},
         {"DATA0017 unknown literal"}},
        {"    MOVE 'A\n         TO X\nQ.\n    GOBACK.", {"Q:", "GOBACK"}, {"DATA0017 unknown literal"}},
        {"P1.\n    MOVE 'ABC\n    NOTE A COMMENT.\n    DISPLAY X.",
         {"P1:", "DISPLAY X"},
         {"DATA0017 unknown literal"}},
        {"    READ F KEY 'A\n        AT END MOVE 1 TO E.\n    GOBACK.",
         {"MOVE 1 TO E", "GOBACK"},
         {"DATA0017 unknown literal"}},
        {"    EXEC SQL SELECT A FROM T WHERE B = 'Y END-EXEC.\n    GOBACK.\nP2.\n    GOBACK.",
         {"P2:", "GOBACK"},
         {"DATA0017 unknown literal"}},
    };
    expect_statements(division::procedure, cases);
}

TEST(statements, stay_unfinished_when_the_source_ends_in_text_that_is_left_out) {
    // Had they been finished, the first three would have vanished without a trace; without their
    // end they are still there to be shown. The COPY statement that lacks its period leaves
    // nothing at all, not even the MOVE before it.
    const reading_case cases[] = {
        {"    EXEC DLI GU\n    MOVE A TO B.", {"EXEC DLI..."}},
        {"P. NOTE WITHOUT A PERIOD", {"P:", "NOTE..."}},
        {"    EXIT SECTION", {"EXIT..."}},
        {"    MOVE A COPY MEMBER", {}},
    };
    expect_statements(division::procedure, cases);
}

TEST(statements, carry_their_language_and_verb) {
    reading program{fixed_format(R"(
P.  WRITE R
    EXEC CICS XCTL PROGRAM('A') END-EXEC
    EXEC CICS WAIT JOURNAL END-EXEC.
    EXECUTE
    SQL SELECT A, T.B INTO :B FROM T END-EXEC.)")};
    // The line is not compared here, as the next test sees to that.
    const auto is = [](const char* text, language verb_class, int verb) {
        return FieldsAre(text, testing::_, division::procedure, verb_class, verb);
    };
    // The number is -1 where no verb is known, be it for a procedure name or for a CICS command
    // such as WAIT. The words EXEC and CICS or SQL are gone from the text and live on in the
    // language, even when EXECUTE and SQL stand on different lines.
    EXPECT_THAT(program.read_all(),
                ElementsAre(is("P:", language::COBOL, -1), is("WRITE R", language::COBOL, 90),
                            is("XCTL PROGRAM(<A>) END-EXEC", language::CICS, 33),
                            is("WAIT JOURNAL END-EXEC", language::CICS, -1),
                            is("SELECT A T.B INTO :B FROM T END-EXEC", language::SQL, 24)));
}

TEST(statements, carry_the_line_on_which_they_begin) {
    reading program{fixed_format(R"(
DATA DIVISION.
01 A
    PIC X. 01 B.
PROCEDURE DIVISION
    USING A.
    MOVE A
    TO B ADD 1
    TO B ON SIZE ERROR
    GOBACK.)"),
                    division::identification};
    std::vector<int> lines;
    for (const seen_statement& statement : program.read_all()) {
        lines.push_back(statement.line);
    }
    EXPECT_THAT(lines, ElementsAre(2, 3, 5, 6, 7, 9));
}

TEST(statements, before_the_PROCEDURE_DIVISION_end_only_at_a_period) {
    // DISPLAY is a usage here and ends nothing. A PICTURE string keeps its inner commas and
    // periods, even when it comes on the next line, but loses the comma behind it; in VALUE 1,2
    // the comma is a separator. Within EXEC SQL a period does not end the statement. The header
    // PROCEDURE DIVISION counts only in area A, where the text left over is empty; indented, it is
    // read like any other statement.
    const reading_case cases[] = {
        {"01 A PIC 9 USAGE DISPLAY\n    .\n01 B. 02 C.", {"01 A PIC 9 USAGE DISPLAY", "01 B", "02 C"}},
        {"01 A PIC ZZ,ZZ9.99, VALUE 1,2.", {"01 A PIC ZZ,ZZ9.99 VALUE 1 2"}},
        {"01 A PICTURE IS\n    $$,$$9.", {"01 A PICTURE IS $$,$$9"}},
        {"    EXEC SQL DECLARE C. CURSOR END-EXEC\n    .\n01 A.", {"DECLARE C. CURSOR END-EXEC", "01 A"}},
        {"    EXEC DLI X END-EXEC 01 A.", {"EXEC DLI X END-EXEC", "01 A"}},
        {"PROCEDURE DIVISION.\nP.", {"", "P:"}},
        {"    PROCEDURE DIVISION.", {"PROCEDURE DIVISION"}},
    };
    expect_statements(division::storage, cases);
}

// The length is 8 for `DISPLAY `, 6310 for the repeated words and 3 for the last, 6321 in all. One
// more character in front, the `A` of the second case, moves everything on by one, and Z is
// refused.
TEST(statements, take_a_further_word_up_to_6320_characters) {
    // With its blank, the last character of this has the index 6320.
    const std::string words = "DISPLAY " + repeated("123456789\n", 631) + "12\n";
    std::string longest = words + "Z";
    // The reader joins lines with blanks, so the expected text must have blanks where the source
    // has line ends.
    replace_char(longest, ' ', '\n');
    const reading_case cases[] = {
        {words + "Z.", {longest}},
        {"A" + words + "Z.\nGOBACK.", {"GOBACK"}, {"DATA0047 buffer overflow"}},
    };
    expect_statements(division::storage, cases);

    // A statement that is longer is dropped, up to where it would have ended.
    const reading_case too_long[] = {
        {words + "Y Z\n    W.\nGOBACK.", {"GOBACK"}, {"DATA0047 buffer overflow"}},
        {"EXEC SQL " + words + "END-EXEC.\nGOBACK.", {"GOBACK"}, {"DATA0047 buffer overflow"}},
        {"COPY M " + words + "Z.\nGOBACK.", {"GOBACK"}, {"DATA0047 buffer overflow"}},
    };
    expect_statements(division::procedure, too_long);

    // The message counts the lines up to the one read ahead of Z, where the limit is passed.
    reading program{fixed_format(too_long[0].source)};
    program.read_all();
    EXPECT_THAT(program.log(), HasSubstr("\tLine Number: 634\n"));
}

TEST(division_headers, only_ever_advance_the_state) {
    reading program{fixed_format(R"(
IDENTIFICATION DIVISION.
REMARKS. IT'S PROSE.
    DATA DIVISION.
ENVIRONMENT DIVISION.
FILE-CONTROL. SELECT F ASSIGN D.
FD F.
WORKING-STORAGE SECTION. 77 A.
FD G.
LINKAGE SECTION.
01 B.
LOCAL-STORAGE SECTION.
PROCEDURE DIVISION USING A B.)"),
                    division::identification};
    std::vector<std::pair<std::string, division>> seen;
    for (const seen_statement& statement : program.read_all()) {
        seen.emplace_back(statement.text, statement.state);
    }
    // The indented DATA DIVISION is part of the REMARKS, whose apostrophe gives no message either.
    // FD leads into the data division without any header, but the later FD G cannot lead back out
    // of storage. LOCAL-STORAGE SECTION changes nothing and comes out as a statement.
    const decltype(seen) expected = {
        {"FILE-CONTROL", division::environment},
        {"SELECT F ASSIGN D", division::environment},
        {"FD F", division::data},
        {"77 A", division::storage},
        {"FD G", division::storage},
        {"01 B", division::linkage},
        {"LOCAL-STORAGE SECTION", division::linkage},
        {"USING A B", division::procedure},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(program.messages(), texts{});
}

TEST(IDENTIFICATION_DIVISION, gives_the_last_part_of_the_PROGRAM_ID) {
    // What counts is the part behind the last hyphen or backslash, cut to eight characters:
    // `MY-LONGPROGRAM` gives `LONGPROG`. The name may follow after a blank line or come from a
    // copybook. An indented PROGRAM-ID is not recognised, and the name of the file stays.
    const std::pair<std::string, const char*> cases[] = {
        {"PROGRAM-ID. PAYROLL IS INITIAL.\n", "PAYROLL"},
        {"PROGRAM-ID.PAYROLL.\n", "PAYROLL"},
        {"PROGRAM-ID .\n\n    PAYROLL.\n", "PAYROLL"},
        {"PROGRAM-ID. 'LIB\\PAY'.\n", "PAY"},
        {"PROGRAM-ID. MY-LONGPROGRAM.\n", "LONGPROG"},
        {"COPY IDENT. ", "COPIED"},
        {"AUTHOR. NOBODY.\n    PROGRAM-ID. AREA-B.\n", "PROG.CBL"},
    };
    for (const auto& [paragraph, name] : cases) {
        SCOPED_TRACE(paragraph);
        reading program{fixed_format(paragraph + "PROCEDURE DIVISION.\nP."), division::identification};
        program.work.add_copybook("IDENT", "PROGRAM-ID. COPIED.");
        // The empty text is what the PROCEDURE DIVISION header leaves when there is no USING.
        EXPECT_THAT(program.statements(), ElementsAre("", "P:"));
        EXPECT_EQ(program.reader.program_id_name, name);
    }
}

}  // namespace
}  // namespace kur::test
