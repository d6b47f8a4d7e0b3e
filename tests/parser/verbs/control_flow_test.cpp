/*
 * Checks the relations of the verbs that steer control: PERFORM, GO TO, ALTER, IF, EVALUATE and
 * SEARCH. Jumps relate the paragraph to their targets, and conditions relate each data name they
 * mention, under a code that depends on the verb. WHEN has no code of its own but uses the one
 * left by an earlier statement, so its result depends on what was parsed before it.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// clang-format off
TEST(control_flow, PERFORM) {
    // The second P1 is the target paragraph and the third is the relation code, which happens to
    // be spelled the same.
    const named_relation performs_P1{"PARA", "P1", "P1"};
    // The end of a THRU range gets no relation. Items in UNTIL are related before the target and
    // have FI, while a TIMES count has none. An unknown word after the target is reported, but the
    // relation to P1 stays.
    expect_relations(plain_items, {
        {"PERFORM P1", {performs_P1}},
        {"PERFORM P1 THRU P3", {performs_P1}},
        {"PERFORM P1 OF S1 SECTION THROUGH P3 IN S1 N TIMES", {{"N", none, "P1"}, performs_P1}},
        {"PERFORM P1 WITH TEST AFTER UNTIL A = B",
         {{"A", none, "P1"}, {"A", "PARA", "FI"}, {"B", none, "P1"}, {"B", "PARA", "FI"}, performs_P1}},
        {"PERFORM CONTINUE END-PERFORM", {}},
        {"PERFORM 5 TIMES CONTINUE END-PERFORM", {}},
        {"PERFORM N TIMES CONTINUE END-PERFORM", {{"N", none, "P1"}}},
        {"PERFORM TEST BEFORE UNTIL (T(I) > 0) CONTINUE END-PERFORM",
         {{"I", none, "()"}, {"T", none, "P1"}, {"T", "PARA", "FI"}}},
        {"PERFORM P1 THRU", {}, {"DATA0046 PERFORM P1 THRU"}},
        {"PERFORM P1 FOREVER", {performs_P1}, {"DATA0021 FOREVER"}},
    });
}

TEST(control_flow, PERFORM_VARYING) {
    // FROM and BY each give one PV relation to the varied item, so FROM 1 BY 1 gives two equal
    // ones from `none`, and FROM A BY 1 gives one from A and one from `none`. When the varied item
    // is unknown, both are lost but UNTIL is still related. Without UNTIL there are no relations
    // at all.
    expect_relations(plain_items, {
        {"PERFORM P1 VARYING I FROM 1 BY 1 UNTIL I > 10 AFTER J FROM A BY 1 UNTIL J > B",
         {{none, "I", "PV"}, {none, "I", "PV"}, {"I", none, "P1"}, {"I", "PARA", "FI"},
          {"A", "J", "PV"}, {none, "J", "PV"}, {"J", none, "P1"}, {"J", "PARA", "FI"},
          {"B", none, "P1"}, {"B", "PARA", "FI"}, {"PARA", "P1", "P1"}}},
        {"PERFORM VARYING T(I) FROM U(J) BY N UNTIL (A = 0) CONTINUE END-PERFORM",
         {{"J", none, "()"}, {"I", none, "()"}, {"U", "T", "PV"}, {"N", "T", "PV"},
          {"A", none, "P1"}, {"A", "PARA", "FI"}}},
        {"PERFORM VARYING LOST FROM A BY 1 UNTIL B = 0",
         {{"B", none, "P1"}, {"B", "PARA", "FI"}}, {"DATA0002 LOST"}},
        {"PERFORM VARYING I FROM 1 BY 1", {}, {"DATA0021 I 1 1"}},
    });
}

TEST(control_flow, GO_TO_and_ALTER) {
    // The DEPENDING ON item is related before the targets. ALTER relates the paragraph to the new
    // destinations and not to the paragraphs being altered, so P1 never shows up. A leftover name
    // such as the last P3 is reported without undoing the pair before it.
    expect_relations(plain_items, {
        {"GO P2", {{"PARA", "P2", "G1"}}},
        {"GO TO P2.", {{"PARA", "P2", "G1"}}},  // and a second period behind it
        {"GO TO P1 OF S1 P3 DEPENDING ON N",
         {{none, "N", "DP"}, {"N", "PARA", "FI"}, {"PARA", "P1", "G1"}, {"PARA", "P3", "G1"}}},
        {"GO TO P1 DEPENDING N", {{none, "N", "DP"}, {"N", "PARA", "FI"}, {"PARA", "P1", "G1"}}},
        {"GO TO", {}, {"DATA0046 GO TO"}},
        {"ALTER P1 TO PROCEED TO P2 IN S1 P1 TO P3", {{"PARA", "P2", "AL"}, {"PARA", "P3", "AL"}}},
        {"ALTER P1 TO P2.", {{"PARA", "P2", "AL"}}},
        {"ALTER P1 TO P2 P3", {{"PARA", "P2", "AL"}}, {"DATA0029 P3"}},
    });
}

TEST(control_flow, IF_relates_the_data_names_of_its_condition) {
    const std::vector<named_relation> A_and_B = {
        {"A", none, " ?"}, {"A", "PARA", "FI"}, {"B", none, " ?"}, {"B", "PARA", "FI"}};
    // Literals, operators, class tests and figurative constants add nothing, so seven spellings
    // share one result. In the last case the unknown left side does not stop the right side from
    // being related.
    expect_relations(plain_items, {
        {"IF A = B THEN NEXT SENTENCE ELSE CONTINUE END-IF", A_and_B},
        {"IF A=B", A_and_B},
        {"IF A>=1 OR B<2", A_and_B},
        {"IF NOT A IS GREATER THAN OR EQUAL TO B", A_and_B},
        {"IF (A + 1) * 2 LESS THAN (B / 3 - 4)", A_and_B},
        {"IF A = 'X' AND (B > 1)", A_and_B},
        {"IF A ALPHABETIC-UPPER OR ALPHABETIC-LOWER OR B NOT = ALL SPACES", A_and_B},
        {"IF LOST = T(I)", {{"I", none, "()"}, {"T", none, " ?"}, {"T", "PARA", "FI"}}, {"DATA0002 LOST"}},
    });
}

TEST(control_flow, WHEN_takes_its_code_from_the_last_EVALUATE_or_SEARCH) {
    // END-SEARCH does not bring back the code of the enclosing EVALUATE, so the WHEN after it gets
    // SR. A WHEN with nothing before it has an empty code.
    expect_relations(plain_items, {
        {"EVALUATE TRUE ALSO A ALSO FALSE WHEN ANY ALSO B ALSO TRUE WHEN OTHER",
         {{"A", none, "EV"}, {"A", "PARA", "FI"}, {"B", none, "EV"}, {"B", "PARA", "FI"}}},
        {"EVALUATE T(I) WHEN 1 THRU A WHEN (2) THROUGH 3 WHEN FALSE ALSO U(J)",
         {{"I", none, "()"}, {"T", none, "EV"}, {"T", "PARA", "FI"}, {"A", none, "EV"}, {"A", "PARA", "FI"},
          {"J", none, "()"}, {"U", none, "EV"}, {"U", "PARA", "FI"}}},
        {"SEARCH T VARYING IX AT END CONTINUE WHEN A = 1",
         {{none, "T", "SR"}, {"T", "PARA", "FI"}, {none, "IX", "SR"}, {"IX", "PARA", "FI"},
          {"A", none, "SR"}, {"A", "PARA", "FI"}}},
        {"EVALUATE TRUE WHEN ANY SEARCH ALL T END-SEARCH WHEN A = 1",
         {{none, "T", "SR"}, {"T", "PARA", "FI"}, {"A", none, "SR"}, {"A", "PARA", "FI"}}},
        {"WHEN A", {{"A", none, ""}, {"A", "PARA", "FI"}}},
    });
}
// clang-format on

TEST(control_flow, the_code_of_WHEN_carries_over_to_the_next_program) {
    const workspace work;
    // FIRST leaves SR behind and MAIN has just a WHEN, which would have an empty code if parsed
    // alone. Both must go through the same `parse_all` run for the code to carry over.
    work.add_program("FIRST", program_with(plain_items, "SEARCH T"));
    work.add_program("MAIN", program_with(plain_items, "WHEN A"));
    ASSERT_EQ(run_kurprep(work.new_project()).exit_code, 0);
    ASSERT_EQ(run_kurexp(work.parse_all()).exit_code, 0);
    EXPECT_EQ(relations_of_PARA().at(0).code, "SR");
}

}  // namespace
}  // namespace kur::test
