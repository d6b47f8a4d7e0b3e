/*
 * Checks what the two passes of the preprocessor gather from COBOL statements: entry points,
 * called programs, files with their open modes, and the messages about what they cannot follow.
 * The cases write small programs and copybooks to a fresh workspace, make the project and compare
 * its records, so the scan is seen through its output files alone.
 */
#include <gmock/gmock.h>

#include "tests/prep/project.h"

namespace kur::test {
namespace {

using namespace testing;

TEST(program_scan, any_other_entry_name_keeps_a_program_from_being_main) {
    // Quotes and case make no difference to a name, so 'pay' is no other name than PAY.
    // 'NINE-LONG' is one character over eight and is not recorded as an entry point, but it still
    // keeps the program from being main. Blanks at the end of 'PADDED    ' do not count towards
    // its length.
    const struct {
        std::string program;
        std::string PROGRAM_ID;
        std::string statement;
        texts entry_points;
        bool is_main;
    } cases[] = {
        {"PAY", "PAY", "GOBACK", {"PAY PAY"}, true},
        {"PAY", "'pay'", "GOBACK", {"PAY PAY"}, true},
        {"PAY", "WAGES", "GOBACK", {"PAY PAY", "WAGES PAY"}, false},
        {"PAY-01", "PAY-01", "GOBACK", {"PAY-01 PAY-01", "01 PAY-01"}, false},
        {"PAY", "WAGES", "ENTRY 'EIGHTLEN' USING A", {"PAY PAY", "WAGES PAY", "EIGHTLEN PAY"}, false},
        {"PAY", "PAY", "ENTRY 'NINE-LONG'", {"PAY PAY"}, false},
        {"PAY", "PAY", "ENTRY 'PADDED    '", {"PAY PAY", "PADDED PAY"}, false},
        {"PAY", "PAY", "ENTRY WORD", {"PAY PAY", "WORD PAY"}, false},
        {"PAY", "PAY", "ENTRY 'DLITCBL' USING PCB", {"PAY PAY", "DLITCBL PAY"}, false},
        {"PAY", "PAY", "ENTRY _DLITCBL USING PCB", {"PAY PAY"}, true},
    };
    for (const auto& [program, PROGRAM_ID, statement, entry_points, is_main] : cases) {
        SCOPED_TRACE(PROGRAM_ID + ' ' + statement);
        const workspace work;
        // Written directly, so that the case can give a PROGRAM-ID that differs from the file
        // name.
        write_file("src/" + program + ".CBL", fixed_format("PROGRAM-ID. " + PROGRAM_ID +
                                                           ".\nPROCEDURE DIVISION.\n    " + statement + '.'));
        make_project(work);
        EXPECT_EQ(pairs_of("PAY/PAY.eps"), entry_points);
        EXPECT_EQ(pairs_of("PAY/mainprog.mpg"), is_main ? texts{"PAY PAY"} : texts{});
    }
}

TEST(program_scan, finds_the_called_name) {
    // The name must match as a whole, neither shorter nor longer, and may come out of a copybook,
    // either by replacing WHOM or as the rest of a CALL that has already begun.
    const struct {
        std::string statement;
        bool calls;
    } cases[] = {
        {"CALL 'EIGHTLEN' USING A", true},
        {"call \"eightlen  \"", true},
        {"CALL EIGHTLEN", true},
        {"IF A = 'X' CALL 'EIGHTLEN' END-IF", true},
        {"COPY CALLS REPLACING ==WHOM== BY =='EIGHTLEN'==", true},
        {"CALL COPY NAME", true},
        {"CALL 'EIGHTLENS'", false},
        {"CALL 'EIGHT'", false},
        {"CALL 'OTHER' USING 'EIGHTLEN'", false},
        {"DISPLAY 'CALL EIGHTLEN'", false},
    };
    for (const auto& [statement, calls] : cases) {
        SCOPED_TRACE(statement);
        const workspace work;
        work.add_copybook("CALLS", "    CALL WHOM.");
        work.add_copybook("NAME", "    'EIGHTLEN'.");
        work.add_program("EIGHTLEN", "PROCEDURE DIVISION.");
        work.add_program("MAIN", "PROCEDURE DIVISION.\n    " + statement + '.');
        make_project(work);
        // An EIGHTLEN that nobody calls is a main program itself, so the pair changes instead of
        // going away.
        EXPECT_THAT(pairs_of("PAY/mainprog.mpg"),
                    ElementsAre(calls ? "EIGHTLEN MAIN" : "EIGHTLEN EIGHTLEN", "MAIN MAIN"));
    }
}

TEST(program_scan, merges_the_open_modes_of_each_file) {
    // EXTEND counts as output, and input together with output makes "U". With INPUT A B OUTPUT C
    // and then INPUT A C OUTPUT B, A stays "I" while B and C become "U". In a SORT, USING reads
    // and GIVING writes, but the OUTPUT of OUTPUT PROCEDURE is no open mode. A blank means that no
    // such statement names the file.
    const struct {
        std::string statements;
        std::string modes;  // of A, B and C
        texts messages{};
    } cases[] = {
        {"OPEN INPUT A B OUTPUT C", "IIO"},
        {"OPEN INPUT A EXTEND B I-O C", "IOU"},
        {"OPEN OUTPUT A INPUT B OUTPUT C", "OIO"},
        {"OPEN EXTEND A I-O B EXTEND C", "OUO"},
        {"OPEN INPUT A B OUTPUT C OPEN INPUT A C OUTPUT B", "IUU"},
        {"OPEN I-O A OUTPUT B OPEN INPUT A EXTEND B", "UO "},
        {"SORT C ON ASCENDING KEY K USING A GIVING B", "IO "},
        {"SORT C ON KEY K USING A B OUTPUT PROCEDURE P", "II "},
        {"SORT C ON KEY K INPUT PROCEDURE P GIVING A B", "OO "},
        {"OPEN INPUT NOSUCH B", " I ", {"DATA0007 OPEN INPUT NOSUCH B"}},
        {"EXEC SQL OPEN A END-EXEC", "   "},
    };
    for (const auto& [statements, modes, messages] : cases) {
        SCOPED_TRACE(statements);
        const workspace work;
        work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    SELECT A ASSIGN TO DDA.
    SELECT OPTIONAL B ASSIGN TO 'UT-S-DDB'.
    SELECT C ASSIGN TO EIGHTLENGTH.
PROCEDURE DIVISION.
    )" + statements + '.');
        make_project(work);
        // A record has eight characters for the program, eight for the file and one for the mode.
        // EIGHTLENGTH is cut to fit, and of 'UT-S-DDB' the last part is used.
        EXPECT_THAT(records_of("PAY/pdifile.pdi", 17), ElementsAre("MAIN    DDA     " + modes.substr(0, 1),
                                                                   "MAIN    DDB     " + modes.substr(1, 1),
                                                                   "MAIN    EIGHTLEN" + modes.substr(2, 1)));
        EXPECT_EQ(read_messages("PAY/PAY"), messages);
    }
}

TEST(program_scan, both_passes_follow_copybooks_and_only_the_first_complains) {
    const workspace work;
    // The SELECT of CUT begins on the last line of this copybook and ends in the program behind
    // the COPY, so a statement has to carry on across the end of a copybook.
    work.add_copybook("OUTER", R"(
    SELECT A ASSIGN TO BEFORE.
    COPY INNER.
    SELECT CUT ASSIGN)");
    // The COPY of OUTER would go round in a circle and the one of GONE finds no file; both are
    // passed over, and B is still read.
    work.add_copybook("INNER", R"(
    COPY OUTER.
    COPY GONE.
    SELECT B ASSIGN TO NESTED.)");
    work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    COPY OUTER.
        TO GOESON.
PROCEDURE DIVISION.)");
    make_project(work);
    EXPECT_THAT(records_of("PAY/pdifile.pdi", 17),
                ElementsAre("MAIN    BEFORE   ", "MAIN    NESTED   ", "MAIN    GOESON   "));
    // These are sorted by name, while pdifile.pdi keeps the order in which the files were read.
    EXPECT_THAT(records_of("PAY/PAY.prg", 19), ElementsAre("MAIN              \n", "MAIN     BEFORE   \n",
                                                           "MAIN     GOESON   \n", "MAIN     NESTED   \n"));
    EXPECT_THAT(read_messages("PAY/PAY"), ElementsAre("DATA0031 COPY OUTER", "FILE0001 GONE.cpy"));
}

// The first pass finds the CALL behind the open literals, and the second pass the file.
TEST(program_scan, both_passes_go_on_behind_a_statement_that_leaves_a_literal_open) {
    const workspace work;
    work.add_program("SUB", "PROCEDURE DIVISION.");
    // The literal behind DDA's place is never closed, so A gets no record, and B on the next line
    // must not be swallowed with it.
    work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    SELECT A ASSIGN TO 'OPEN
    SELECT B ASSIGN TO AFTER.
DATA DIVISION.
01  ALPHA PIC X(40) VALUE "A+0B-1C*2D/3E=4FL5G,6H;7I.8J123456789"
-    ""9K(L)M>N<O PQRSTUVWXYZ".
PROCEDURE DIVISION.
    CALL 'SUB'.)");
    make_project(work);
    EXPECT_THAT(pairs_of("PAY/mainprog.mpg"), ElementsAre("MAIN MAIN", "SUB MAIN"));
    EXPECT_THAT(records_of("PAY/pdifile.pdi", 17), ElementsAre("MAIN    AFTER    "));
    EXPECT_THAT(records_of("PAY/PAY.prg", 19), ElementsAre("MAIN              \n", "MAIN     AFTER    \n"));
    EXPECT_EQ(read_messages("PAY/PAY"), texts(4, "DATA0017 unknown literal"));
}

TEST(program_scan, a_message_names_the_copybook_only_inside_it) {
    const workspace work;
    work.add_copybook("OPENS", "    OPEN INPUT INSIDE.");
    work.add_program("MAIN", "PROCEDURE DIVISION.\n    COPY OPENS.\n    OPEN INPUT OUTSIDE.");
    make_project(work);
    const std::string log = read_file("PAY/PAY.kur");
    EXPECT_THAT(log, HasSubstr("\tProgram ID:  MAIN\n\tCopy book:   OPENS.cpy\n\tLine Number: 1\n"
                               "\tSource Text: OPEN INPUT INSIDE \n"));
    // Behind the copybook its name is blank again, and the line number is that of the program once
    // more.
    EXPECT_THAT(log, ContainsRegex("\tProgram ID:  MAIN\n\tCopy book: +\n\tLine Number: 5\n"
                                   "\tSource Text: OPEN INPUT OUTSIDE \n"));
}

TEST(program_scan, a_program_that_ends_early_is_reported_and_leaves_nothing_to_the_next) {
    const workspace work;
    // Ends in the middle of a SELECT: F is complete and keeps its record, while G is reported with
    // the words read so far.
    work.add_program("A", "ENVIRONMENT DIVISION.\n    SELECT F ASSIGN TO DDA.\n    SELECT G ASSIGN");
    write_file("src/B.CBL", "");
    // F belongs to A, so here it has to be unknown. If files were carried over from one program to
    // the next, the DATA0007 would not come.
    work.add_program("C", "PROCEDURE DIVISION.\n    OPEN INPUT F.");
    make_project(work);
    EXPECT_THAT(read_messages("PAY/PAY"),
                ElementsAre("DATA0009 SELECT G ASSIGN", "DATA0009", "DATA0007 OPEN INPUT F"));
    EXPECT_EQ(read_file("PAY/pdifile.pdi"), "A       DDA      ");
    // An early end, even that of the empty B, does not keep a program out of the project.
    EXPECT_THAT(pairs_of("PAY/mainprog.mpg"), ElementsAre("A A", "B B", "C C"));
}

}  // namespace
}  // namespace kur::test
