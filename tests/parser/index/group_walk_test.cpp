/*
 * Checks which subordinate items a statement on a group reaches, and where that walk stops. Both
 * tests run statements against the one `groups` layout through `expect_relations`. An expected
 * relation reads source, target, code, and `none` stands for a missing end.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// G and H repeat the names G1 and G2, so `G1#2` below is the G1 of H, the second one declared.
const std::string groups = R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01  G.
    05  G1 PIC X OCCURS 2 INDEXED BY GX.
        88  G1-OK VALUE SPACE.
    05  G2.
        10  G21 PIC X.
    05  G2-ALT REDEFINES G2.
        10  G22 PIC 9.
66  G-NAME RENAMES G2.
77  LONE PIC X.
01  H.
    05  G1 PIC X OCCURS 2 INDEXED BY HX.
    05  G2 PIC X.
77  LONE PIC X.
01  LAST-ONE.
    05  L1 PIC X.
)";

// clang-format off
TEST(group_walk, passes_over_index_and_condition_names_and_ends_at_a_level_77_item) {
    // MOVE CORR pairs G1 and G2 by name; G21, G2-ALT and G22 have no namesake in H and yield
    // nothing.
    expect_relations(groups, {
        {"DISPLAY G",
         {{"PARA", "G", "FO"}, {"G", none, "DS"}, {"G1", none, "DS"}, {"G2", none, "DS"}, {"G21", none, "DS"},
          {"G2-ALT", none, "DS"}, {"G22", none, "DS"}}},
        {"EXEC CICS RECEIVE INTO(H) END-EXEC",
         {{none, "H", " R"}, {none, "G1#2", "GR"}, {none, "G2#2", "GR"}, {"PARA", "H", "FI"}}},
        {"EXEC SQL FETCH C1 INTO :H END-EXEC",
         {{"C1", "PARA", "FI"}, {"C1", "H", " R"}, {"H", "PARA", "FI"},
          {"C1", "G1#2", "GR"}, {"G1#2", "PARA", "FI"}, {"C1", "G2#2", "GR"}, {"G2#2", "PARA", "FI"}}},
        {"MOVE CORR G TO H",
         {{"G", "PARA", "FI"}, {"G", "H", " M"}, {"PARA", "H", "FO"},
          {"G1", "G1#2", "CM"}, {"G2", "G2#2", "CM"}}},
        {"MOVE G TO H",
         {{"G", "PARA", "FI"}, {"G", "H", " M"}, {"PARA", "H", "FO"},
          {"G1", "G1#2", "GM"}, {"G2", "G2#2", "GM"}}},
    });
}

TEST(group_walk, ends_at_the_level_of_the_group_and_at_the_last_item) {
    // G2-ALT has level 05 like G2, so the walk from G2 yields G21 and stops before it.
    expect_relations(groups, {
        {"EXEC CICS SEND FROM(G2 OF G) END-EXEC",
         {{"G2", none, " W"}, {"G21", none, "GW"}, {"G2", "PARA", "FO"}}},
        {"EXEC CICS SEND FROM(GX) END-EXEC", {{"GX", none, " W"}, {"GX", "PARA", "FO"}}},
        {"EXEC SQL FETCH C1 INTO :GX, :G1-OK, :G-NAME END-EXEC", {{"C1", "PARA", "FI"}}},
        {"DISPLAY LAST-ONE", {{"PARA", "LAST-ONE", "FO"}, {"LAST-ONE", none, "DS"}, {"L1", none, "DS"}}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
