/*
 * Checks how control is recorded in the PROCEDURE DIVISION: falling from one procedure into the
 * next, passing entry points, and jumping by PERFORM and GO TO. A test writes small programs, runs
 * preparation and parser, and reads back relations, messages or screen. Each procedure has a twin
 * whose name starts with an underscore, and the expected lists hold both. References are resolved
 * by a tracing step once the program has been read, so their relations and messages need not
 * follow the order of the source.
 */
#include "tests/parser/view_text.h"

namespace kur::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

TEST(procedure_names, fall_through_from_the_program_on) {
    const workspace work;
    work.add_program("MAIN", R"(
PROCEDURE DIVISION.
    CALL 'SUB'.
S SECTION 10.
P234567890123456789012345678901.
    EXIT.)");
    work.add_program("SUB", "PROCEDURE DIVISION.\nQ.");
    const std::string screen = analyse(work);

    // The source name has 31 characters and is cut to 30. The twin's underscore counts towards the
    // 30, so it loses one character more and ends in 9 instead of 0.
    const std::string name = "P23456789012345678901234567890";
    const std::string underscore = "_P2345678901234567890123456789";
    // SUB comes first because MAIN calls it ahead of S. Behind the call MAIN falls into its own S,
    // not on from Q.
    EXPECT_EQ(relations({"FT", "SH"}),
              (lines{"FT SUB Q", "FT SUB _Q", "SH Q _Q", "FT MAIN S", "FT MAIN _S", "SH S _S", "FT S " + name,
                     "FT _S " + underscore, "SH " + name + ' ' + underscore}));
    EXPECT_EQ(read_elements(MAIN).back().type, 'P');
    // Without a PERFORM or GO TO there is nothing to trace, and the screen must not announce it.
    EXPECT_THAT(screen, Not(HasSubstr("TRACING")));
    EXPECT_THAT(screen, Not(HasSubstr("ELEMENT INDEX")));
}

TEST(entry_points, lie_on_the_way_through_their_procedure) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
77 A PIC X.
PROCEDURE DIVISION.
    CALL 'WORD' USING A.
    CALL 'LONG-NAM' USING A.
    CALL 'SUB' USING A.)");
    work.add_program("SUB", R"(
DATA DIVISION.
77 X PIC X. 77 Y PIC X. 77 Z PIC X.
PROCEDURE DIVISION USING X.
    ENTRY WORD USING BY REFERENCE Y.
P.
    ENTRY 'LONG-NAME' USING Z.)");
    run_kurprep(work.new_project());
    // Adds by hand the record that leads a CALL of LONG-NAM to SUB, so it has to happen between
    // preparation and parser; analyse() would leave no room for it. The source spells the entry
    // with nine characters, and its first eight are what is matched.
    write_file("PAY/PAY.eps", read_file("PAY/PAY.eps") + "LONG-NAM SUB      ");
    run_kurexp(work.parse_one("MAIN"));

    // The way leads from SUB through WORD back to SUB, on to P, through LONG-NAM and out at _P.
    EXPECT_EQ(relations({"FT"}), (lines{"FT SUB WORD", "FT WORD SUB", "FT SUB P", "FT SUB _P",
                                        "FT P LONG-NAM", "FT LONG-NAM _P"}));
    // These follow the order of the calls, not of the lines: 13, 15, then 12. Each entry point is
    // tied to its own parameter although SUB is read only once.
    EXPECT_EQ(placed_relations({"YY"}),
              (lines{"YY WORD Y SUB:13", "YY LONG-NAM Z SUB:15", "YY SUB X SUB:12"}));
    EXPECT_EQ(read_messages(MAIN), lines{"DATA0061 LONG-NAME"});
}

TEST(entry_points, of_a_main_program_are_its_JCL_parameters_alone) {
    const workspace work;
    work.add_program("MAIN", R"(
DATA DIVISION.
LINKAGE SECTION.
01 A PIC X. 01 B PIC X. 01 C PIC X.
PROCEDURE DIVISION USING A B.
    ENTRY _DLITCBL USING C.)");
    analyse(work);
    // A and B each get a JP. The ENTRY gives neither a parameter relation for C nor an FT, only a
    // message.
    EXPECT_EQ(placed_relations({"SF", "JP", "FT"}),
              (lines{"SF MAIN - MAIN:6", "JP MAIN A MAIN:6", "JP MAIN B MAIN:6"}));
    EXPECT_EQ(read_messages(MAIN), lines{"DATA0005 ENTRY _DLITCBL USING C"});
}

TEST(entry_points, that_are_gone_from_their_program_are_reported) {
    const workspace work;
    work.add_program("MAIN", "PROCEDURE DIVISION.\n    CALL 'SUB'.\n    CALL 'GONE'.");
    work.add_program("SUB", "PROCEDURE DIVISION.\n    ENTRY 'GONE'.");
    run_kurprep(work.new_project());
    // SUB loses its entry point after the project was prepared, so the project files still lead
    // GONE to SUB. Calling analyse() here would prepare anew and remove the mismatch.
    work.add_program("SUB", "PROCEDURE DIVISION.");
    run_kurexp(work.parse_one("MAIN"));

    EXPECT_EQ(relations({"C1"}), lines{"C1 SUB SUB"});
    EXPECT_EQ(read_messages(MAIN), lines{"DATA0051 Unable to find matching entry point in entrypt_list"});
    EXPECT_THAT(read_file(MAIN + ".kur"), HasSubstr("SUB.CBL\n\tCopy book:   \n\tLine Number: 0\n"));
}

TEST(procedure_tracing, writes_four_relations_for_a_reference_in_line_order) {
    const workspace work;
    work.add_program("MAIN", R"(
PROCEDURE DIVISION.
    PERFORM Z THRU A.
Z.  GO TO A OF S.
S SECTION.
A.  PERFORM Z.)");
    const std::string screen = analyse(work);

    const lines traced = placed_relations({"P1", "P2", "G1", "G2"});
    // Three references with four relations each. A shorter list must stop the test here, since the
    // slices below would run past its end.
    ASSERT_EQ(traced.size(), 12U);
    // Reference i is the slice from 4i up to 4i + 4; reference 1 is relations 4 to 7. The order
    // within a slice is left open, the order of the slices is not.
    const auto reference = [&](int i) { return lines(traced.begin() + 4 * i, traced.begin() + 4 * i + 4); };
    // P1 carries the line of the PERFORM (4), P2 the line of the procedure it names (5). The THRU
    // name A gets no relation of its own.
    EXPECT_THAT(reference(0), UnorderedElementsAre("P1 MAIN Z MAIN:4", "P2 MAIN Z MAIN:5",
                                                   "P1 MAIN _Z MAIN:4", "P2 MAIN _Z MAIN:5"));
    EXPECT_THAT(reference(1),
                UnorderedElementsAre("G1 Z A MAIN:5", "G2 Z A MAIN:7", "G1 _Z _A MAIN:5", "G2 _Z _A MAIN:7"));
    EXPECT_THAT(reference(2),
                UnorderedElementsAre("P1 A Z MAIN:7", "P2 A Z MAIN:5", "P1 _A _Z MAIN:7", "P2 _A _Z MAIN:5"));
    EXPECT_THAT(screen, HasSubstr("\nKUR  SOURCE  CODE  EXPANDER -- TRACING PROCEDURES\n..."));
    EXPECT_THAT(screen, HasSubstr("\nWRITING  MATCHED  PROCEDURES\n......\n"));
}

TEST(procedure_tracing, reports_each_undefined_name_and_goes_on) {
    const workspace work;
    // B, B-1 and BB differ only in their ends, so a match on the beginning of a name would show up
    // here.
    work.add_program("MAIN", R"(
PROCEDURE DIVISION.
B.  PERFORM ZZ. PERFORM B-1. PERFORM A THRU B. PERFORM BB.
    PERFORM B. CALL 'SUB'.
B-1.)");
    // B exists in MAIN but not in SUB. Names are looked up within their own program, so this GO TO
    // is reported and gives no G1.
    work.add_program("SUB", "PROCEDURE DIVISION.\n    GO TO B.");
    analyse(work);
    const auto undefined = [](const char* name, const char* second) {
        return format("DATA0013 %-32s%s", name, second);
    };
    // The order is that of the second column, which for a range is its last name: the range A THRU
    // B stands among the Bs, ahead of BB and ZZ.
    EXPECT_EQ(read_messages(MAIN), (lines{undefined("B", "B"), undefined("A", "B"), undefined("BB", "BB"),
                                          undefined("ZZ", "ZZ")}));
    EXPECT_THAT(relations({"P1", "G1"}),
                UnorderedElementsAre("P1 B B-1", "P1 _B _B-1", "P1 B B", "P1 _B _B"));
}

}  // namespace
}  // namespace kur::test
