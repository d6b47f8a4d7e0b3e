/*
 * Checks the walk through a program, its copybooks and the programs it calls: what is read, in
 * which order, how deep, and what is left out. The tests write sources, run preparation and
 * parser, and compare the view files, above all the hierarchy, the element list, the relations and
 * the messages. Several make sure that the state of the caller is taken up again behind a COPY or
 * CALL. Others cover recursion, broken sources and the depth limits. Numbers of elements and lines
 * run on across all members, so a change to one source shifts what is expected behind it.
 */
#include "tests/parser/view_text.h"
#include "tests/support/child_process.h"

namespace kur::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A program that does nothing but these calls.
void add_caller(const workspace& work, const std::string& name, const lines& called) {
    // The calls have no period of their own; the one behind GOBACK ends them all. An empty list
    // gives a program that only returns.
    std::string body = "PROCEDURE DIVISION.\n";
    for (const std::string& program : called) {
        body += "    CALL '" + program + "'\n";
    }
    work.add_program(name, body + "    GOBACK.");
}

// Analyses MAIN, also when something calls it.
void analyse_as_main(const workspace& work) {
    // A program that something calls is not listed as a main program, so the list is rewritten by
    // hand between preparation and parser. The ASSERT leaves only this helper; the calling test
    // goes on after a failure.
    run_kurprep(work.new_project());
    write_file("PAY/PAY.prg", "MAIN\n");
    ASSERT_EQ(run_kurexp(work.parse_one("MAIN")).exit_code, 0);
}

// Reads what the last analysis of MAIN wrote, so an analysis has to come first.
lines hierarchy() {
    return lines_of(read_file(MAIN + ".hih"));
}

// Each member is read one line ahead, and counts one more at its end. The line that was read ahead before
// a COPY or CALL is written behind that member, under the count reached by then.
TEST(program_walk, follows_copybooks_and_calls) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
COPY OUTER REPLACING ==:P:== BY ==WS==.
77 N PIC 9.
PROCEDURE DIVISION.
*   Not counted.
    CALL 'SUB' USING N.
    GOBACK.)");
    work.add_copybook("OUTER", R"(
01 :P:-REC.
   COPY INNER.
   05 :P:-B PIC X.)");
    work.add_copybook("INNER", R"(
   05 A PIC X(3)
      VALUE "A".)");
    work.add_program("SUB", R"(
DATA DIVISION.
LINKAGE SECTION.
01 L PIC 9.
PROCEDURE DIVISION USING L.
    CALL 'LEAF'.)");
    work.add_program("LEAF", "PROCEDURE DIVISION.");
    ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    ASSERT_EQ(run_program("kurexp", work.parse_one("MAIN")).exit_code, 0);

    // The text is written as it stands in the source, with :P: not yet replaced, though double
    // quotes become single ones. The element list below has the replaced names. The line of N was
    // read ahead of OUTER but is written behind it, as 13; the comment line is missing and takes
    // no number.
    EXPECT_EQ(read_file(MAIN + ".exp"), R"exp("MAIN    ","000000"," IDENTIFICATION DIVISION."
"MAIN    ","000002"," PROGRAM-ID. MAIN."
"MAIN    ","000003"," DATA DIVISION."
"MAIN    ","000004"," WORKING-STORAGE SECTION."
"MAIN    ","000005"," COPY OUTER REPLACING ==:P:== BY ==WS==."
"MAIN    ","000006"," 01 :P:-REC."
"MAIN    ","000008","    COPY INNER."
"MAIN    ","000009","    05 A PIC X(3)"
"MAIN    ","000011","       VALUE 'A'."
"MAIN    ","000012","    05 :P:-B PIC X."
"MAIN    ","000013"," 77 N PIC 9."
"MAIN    ","000014"," PROCEDURE DIVISION."
"MAIN    ","000015","     CALL 'SUB' USING N."
"SUB     ","000016"," IDENTIFICATION DIVISION."
"SUB     ","000018"," PROGRAM-ID. SUB."
"SUB     ","000019"," DATA DIVISION."
"SUB     ","000020"," LINKAGE SECTION."
"SUB     ","000021"," 01 L PIC 9."
"SUB     ","000022"," PROCEDURE DIVISION USING L."
"SUB     ","000023","     CALL 'LEAF'."
"LEAF    ","000024"," IDENTIFICATION DIVISION."
"LEAF    ","000026"," PROGRAM-ID. LEAF."
"LEAF    ","000027"," PROCEDURE DIVISION."
"MAIN    ","000028","     GOBACK."
)exp");
    // The last field is the offset within the record: A takes three bytes, so WS-B lies at 3. N
    // belongs to no copybook again, because OUTER has ended by then.
    EXPECT_EQ(read_file(MAIN + ".dat"), R"("000001","OUTER","MAIN","000005","MAIN    ","OUTER   "," ","0"
"000002","WS-REC","MAIN","000006","MAIN    ","OUTER   "," ","0"
"000003","INNER","MAIN","000008","MAIN    ","INNER   "," ","0"
"000004","A","MAIN","000009","MAIN    ","INNER   "," ","0"
"000005","WS-B","MAIN","000012","MAIN    ","OUTER   "," ","3"
"000006","N","MAIN","000013","MAIN    ",," ","0"
"000007","MAIN","MAIN","000014","MAIN    ",,"E","0"
"000008","SUB","MAIN","000015","MAIN    ",,"C","0"
"000009","L","MAIN","000021","SUB    ",," ","0"
"000010","SUB","MAIN","000022","SUB    ",,"E","0"
"000011","LEAF","MAIN","000023","SUB    ",,"C","0"
"000012","LEAF","MAIN","000027","LEAF    ",,"E","0"
)");
    EXPECT_EQ(hierarchy(), (lines{"000 MAIN    ", "001     SUB     ", "002       LEAF    "}));
    // The argument N and the parameter L are related both ways, once at the line of the CALL and
    // once at the line of the USING that receives it.
    EXPECT_EQ(placed_relations({"CH", "SF", " ~"}),
              (lines{"CH A WS-REC MAIN:9", "CH WS-B WS-REC MAIN:12", "CH - N MAIN:13", "SF MAIN - MAIN:14",
                     " ~ L N MAIN:15", " ~ N L SUB:22"}));
    EXPECT_EQ(read_messages(MAIN), lines{});
    EXPECT_EQ(temporary_directories(), lines{});
}

TEST(program_walk, reads_a_called_program_once_whatever_it_is_called_by) {
    const workspace work;
    add_caller(work, "MAIN", {"SUB", "OTHER", "SUB"});
    add_caller(work, "OTHER", {"SECOND", "CBLTDLI"});
    work.add_program("SUB", "PROCEDURE DIVISION.\n    GOBACK.\n    ENTRY 'SECOND'.");
    analyse(work);
    // The second CALL of SUB is listed but not read again. SECOND is an entry point of SUB, which
    // is already read, and is shown with that program in brackets. CBLTDLI has no line here and no
    // message, but it gets its C1 relation and brings elements of its own.
    EXPECT_EQ(hierarchy(), (lines{"000 MAIN    ", "001     SUB     ", "001     OTHER   ",
                                  "002       SECOND (SUB)", "001     SUB     "}));
    EXPECT_EQ(relations({"C1"}), (lines{"C1 SUB SUB", "C1 OTHER OTHER", "C1 SECOND SECOND",
                                        "C1 CBLTDLI CBLTDLI", "C1 SUB SUB"}));
    EXPECT_THAT(element_names(), Contains("SECOND").Times(2));  // the entry point, and the CALL
    EXPECT_THAT(element_names(), Contains("DLI-SSA-15"));
    EXPECT_EQ(read_messages(MAIN), lines{});
}

TEST(program_walk, goes_on_with_the_callers_own_state_behind_a_call) {
    const workspace work;
    // SUB has an A and a LAST-ONE too. If names were still looked up in SUB after the CALL, the
    // MOVE and the PERFORM would be tied to the wrong ones.
    work.add_program("MAIN", R"(
DATA DIVISION.
77 A PIC X(4).
PROCEDURE DIVISION.
FIRST-ONE.
    PERFORM LAST-ONE
    CALL 'SUB' USING A MOVE 'A' TO A
    CALL 'SUB' USING A.
LAST-ONE.
    GO TO FIRST-ONE.)");
    work.add_program("SUB", "DATA DIVISION.\n77 A PIC X.\nPROCEDURE DIVISION.\nLAST-ONE.\n    GOBACK.");
    analyse(work);
    EXPECT_EQ(placed_relations({"ZZ", "FO"}),
              (lines{"ZZ SUB A MAIN:8", "FO FIRST-ONE A MAIN:8", "ZZ SUB A MAIN:17"}));
    // Element 3 is FIRST-ONE and element 1 is the A of MAIN, numbered 1, 2, 3 as A, MAIN,
    // FIRST-ONE. The names alone could not tell this A from that of SUB.
    EXPECT_THAT(read_file(MAIN + ".prc"), HasSubstr(R"("000003","000001","MAIN","000008","FO")"));
    EXPECT_THAT(
        placed_relations({"P2", "G2"}),
        testing::UnorderedElementsAre("P2 FIRST-ONE LAST-ONE MAIN:18", "P2 _FIRST-ONE _LAST-ONE MAIN:18",
                                      "G2 LAST-ONE FIRST-ONE MAIN:6", "G2 _LAST-ONE _FIRST-ONE MAIN:6"));
}

TEST(program_walk, leaves_out_programs_that_it_cannot_or_must_not_open) {
    const workspace work;
    add_caller(work, "MAIN", {"ABSENT", "../X", "ABSENT", "SELF"});
    add_caller(work, "SELF", {"SELF"});
    // Puts a file where "../X" leads from src. It is there to be found, and the name must be
    // refused all the same.
    std::filesystem::copy("src/SELF.CBL", "X.CBL");
    analyse(work);
    // ABSENT is reported for each of its two calls, so a failed program is not remembered as read.
    // SELF is read once; its call of itself is refused with two messages but still has a line in
    // the hierarchy.
    EXPECT_EQ(read_messages(MAIN), (lines{"FILE0001 ABSENT.CBL", "FILE0001 X.CBL", "FILE0001 ABSENT.CBL",
                                          "DATA0037 CALL \"1", "FILE0001 SELF.CBL"}));
    EXPECT_EQ(hierarchy(), (lines{"000 MAIN    ", "001     ABSENT  ", "001     ../X    ", "001     ABSENT  ",
                                  "001     SELF    ", "002       SELF    "}));
    EXPECT_EQ(relations({"C1"}), lines{"C1 SELF SELF"});
    EXPECT_EQ(temporary_directories(), lines{});
}

TEST(program_walk, reads_a_main_program_once_more_when_it_is_called_back) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
77 A PIC X.
PROCEDURE DIVISION.
P.  PERFORM P
    CALL 'SUB'
    MOVE 1 TO A.)");
    add_caller(work, "SUB", {"MAIN"});
    analyse_as_main(work);
    // MAIN is read a second time below SUB. The SUB that this second reading calls is listed but
    // not followed, which ends the recursion.
    EXPECT_EQ(hierarchy(),
              (lines{"000 MAIN    ", "001     SUB     ", "002       MAIN    ", "003         SUB     "}));
    // Each reading relates its own P (3 and 10) to itself and to its own A (1 and 8).
    const std::string links = read_file(MAIN + ".prc");
    // Element numbers are compared because both readings use the same names. The first takes 1 to
    // 5 (A, MAIN, P, _P and the CALL), SUB and its CALL take 6 and 7, so the second A is 8, MAIN 9
    // and P 10.
    for (const char* link :
         {R"("000010","000008")", R"("000010","000010")", R"("000003","000001")", R"("000003","000003")"}) {
        EXPECT_THAT(links, HasSubstr(link));
    }
    EXPECT_EQ(read_messages(MAIN), lines{});
    EXPECT_EQ(temporary_directories(), lines{});
}

TEST(program_walk, reports_programs_that_end_too_soon) {
    const workspace work;
    work.add_program("MAIN", "PROCEDURE DIVISION.\n    CALL 'SUB'.\n    CALL 'SUB'.\n    MOVE A TO");
    work.add_program("SUB", "DATA DIVISION.\n01 REC PIC X.\nCALL 'NEVER'.");
    // A first preparation, so that the project directory exists when the filter file is written.
    // analyse() prepares again and must leave that file in place.
    run_kurprep(work.new_project());
    write_file("PAY/kurfiltr.fil", "REC\n");
    analyse(work);
    // SUB ends without a PROCEDURE DIVISION. It is called twice but reported once, and its CALL of
    // NEVER leaves no element. The MOVE without a target or period at the end of MAIN is reported
    // too.
    EXPECT_EQ(read_messages(MAIN), (lines{"DATA0009", "DATA0055 MOVE A TO"}));
    EXPECT_EQ(element_names(), (lines{"MAIN", "SUB", "REC", "SUB"}));
    EXPECT_EQ(read_file(MAIN + ".dte"), "REC\n");
    EXPECT_EQ(temporary_directories(), lines{});
}

// The first line's closing quote stands in column 72, so its continuation line leaves a literal open. Each
// statement that holds an open literal is dropped, in the program and in its copybook, the last statement
// of the program too, and all the rest is analysed.
TEST(program_walk, goes_on_behind_a_statement_that_leaves_a_literal_open) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01  ALPHA PIC X(40) VALUE "A+0B-1C*2D/3E=4FL5G,6H;7I.8J123456789"
-    ""9K(L)M>N<O PQRSTUVWXYZ".
COPY BOOK.
PROCEDURE DIVISION.
FIRST-ONE.
    PERFORM LAST-ONE
    MOVE 'OPEN TO BETA.
    MOVE GAMMA TO BETA.
LAST-ONE.
    DISPLAY 'OPEN)");
    work.add_copybook("BOOK", "01 BETA PIC X.\n01 DELTA PIC X VALUE 'OPEN.\n01 GAMMA PIC X.");
    analyse(work);
    // ALPHA and DELTA are missing, as their entries hold the open literals. BETA and GAMMA on
    // either side of DELTA are kept.
    EXPECT_EQ(element_names(),
              (lines{"BOOK", "BETA", "GAMMA", "MAIN", "FIRST-ONE", "_FIRST-ONE", "LAST-ONE", "_LAST-ONE"}));
    // Of the two MOVE statements only the second leaves a relation.
    EXPECT_THAT(relations({"P2", "FO"}),
                testing::UnorderedElementsAre("P2 FIRST-ONE LAST-ONE", "P2 _FIRST-ONE _LAST-ONE",
                                              "FO FIRST-ONE BETA"));
    // One each for ALPHA, DELTA, the first MOVE and the DISPLAY.
    EXPECT_EQ(read_messages(MAIN), lines(4, "DATA0017 unknown literal"));
}

TEST(program_walk, credits_each_element_to_its_copybook) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
01 REC COPY HALF.
   PIC X.
COPY ABSENT.
PROCEDURE DIVISION.
    COPY CALLS.
BEHIND.)");
    // Begins and ends in the middle of an entry: its first period closes the REC that MAIN began,
    // and its B gets picture and period from MAIN.
    work.add_copybook("HALF", "    . 05 A PIC X. 05 B");
    // The copybook calls a program and then copies itself. The inner COPY is refused, and INSIDE
    // behind it must still be read.
    work.add_copybook("CALLS", "    CALL 'SUB'.\n    COPY CALLS.\nINSIDE.");
    work.add_program("SUB", "DATA DIVISION.\n77 S PIC X.\nPROCEDURE DIVISION.");
    analyse(work);

    lines credited;
    for (const element& item : read_elements(MAIN)) {
        credited.push_back(item.name + '/' + item.copybook);
    }
    // An entry is credited to the member in which it ends: REC to HALF, B to none. Nothing in SUB
    // is credited to CALLS, although the CALL stands there, and INSIDE shows that the copybook is
    // current again after the return.
    EXPECT_EQ(credited, (lines{"HALF/HALF", "REC/HALF", "A/HALF", "B/", "MAIN/", "CALLS/CALLS", "SUB/", "S/",
                               "SUB/", "INSIDE/CALLS", "_INSIDE/CALLS", "BEHIND/", "_BEHIND/"}));
    EXPECT_EQ(read_messages(MAIN), (lines{"FILE0001 ABSENT.cpy", "DATA0031 COPY CALLS"}));
}

TEST(program_walk, ends_a_recursion_through_a_copybook) {
    const workspace work;
    work.add_program("MAIN", "PROCEDURE DIVISION.\n    COPY AGAIN.");
    work.add_copybook("AGAIN", "    CALL 'MAIN'.");
    analyse_as_main(work);
    // The second reading of MAIN copies AGAIN once more, and the CALL in it is listed but not
    // followed. Copying AGAIN again is no error, since it happens within a new reading of MAIN.
    EXPECT_EQ(hierarchy(), (lines{"000 MAIN    ", "001     MAIN    ", "002       MAIN    "}));
    EXPECT_EQ(read_messages(MAIN), lines{});
}

TEST(program_walk, follows_calls_as_deep_as_the_limit) {
    const workspace work;
    add_caller(work, "MAIN", {"S1"});
    // S901 exists and calls S902, which does not. A walk that went one step too far would report
    // S902 as absent.
    for (int depth = 1; depth <= 901; ++depth) {
        add_caller(work, format("S%d", depth), {format("S%d", depth + 1)});
    }
    ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    ASSERT_EQ(run_program("kurexp", work.parse_one("MAIN")).exit_code, 0);
    // S900 is the last program read; S901 is refused although its source is there.
    EXPECT_EQ(relations({"C1"}).back(), "C1 S900 S900");
    EXPECT_EQ(read_messages(MAIN), (lines{"DATA0037 CALL \"1", "FILE0001 S901.CBL"}));
}

TEST(program_walk, follows_copybooks_as_deep_as_the_limit) {
    const workspace work;
    work.add_program("MAIN", "DATA DIVISION.\nCOPY C1.\nPROCEDURE DIVISION.");
    for (int depth = 1; depth <= 901; ++depth) {
        // The COPY stands ahead of the item, so each item is met only when the deeper copybooks
        // have been read: A900 comes first and A1 last.
        work.add_copybook(format("C%d", depth), format("COPY C%d.\n77 A%d PIC X.", depth + 1, depth));
    }
    ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    ASSERT_EQ(run_program("kurexp", work.parse_one("MAIN")).exit_code, 0);
    const lines items = relations({"CH"});
    // One item from each of C1 to C900. C901 exists but is refused, so its item is missing. The
    // size is asserted first because front() needs a list that is not empty.
    ASSERT_EQ(items.size(), 900U);
    EXPECT_EQ(items.front(), "CH - A900");
    EXPECT_EQ(read_messages(MAIN), lines{"DATA0031 COPY C901"});
}

}  // namespace
}  // namespace kur::test
