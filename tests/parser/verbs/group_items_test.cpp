/*
 * Checks which subordinate items are paired when one group is moved to another: by offset and
 * length for a plain MOVE, by name for CORRESPONDING, and up to a limit of items. The relations of
 * the statement itself come first and its pairs (GM, CM, C+ or C-) behind them, in an order that
 * the tables spell out.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

using testing::ElementsAre;

// clang-format off
TEST(group_items, MOVE_pairs_items_of_equal_offset_and_length) {
    // Offsets count from the group that is moved, so B1 lies at 0 although HEAD stands before B in
    // OUTER. A1 is at 0 for 5 and A2 at 5 for 5. UNEVEN has 0 for 2 and 2 for 8, so nothing fits,
    // while the FILLER of SPLIT, at 5 for 5, fits A2.
    const auto groups = R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01  A.
    05  A1 PIC X(5).
    05  A2 PIC X(5).
01  UNEVEN.
    05  U1 PIC X(2).
    05  U2 PIC X(8).
01  SPLIT.
    05  S1 PIC X(2).
    05  S2 PIC X(3).
    05  FILLER PIC X(5).
01  OUTER.
    05  HEAD PIC X(7).
    05  B.
        10  B1 PIC X(5).
        10  B1-ALT REDEFINES B1 PIC 9(5).
        10  B2 PIC X(5).
01  NEST.
    05  N1.
        10  N11 PIC X(2).
        10  N12 PIC X(3).
    05  N2 PIC X(5).
01  FLAT PIC X(10).
    88  FLAT-OK VALUE SPACES.
)";
    // Puts the three relations of the MOVE itself in front, so that a row lists only its item
    // pairs; an empty list says that there are none.
    const auto move = [](const char* from, const char* to, std::vector<named_relation> pairs) {
        pairs.insert(pairs.begin(), {{from, "PARA", "FI"}, {from, to, " M"}, {"PARA", to, "FO"}});
        return relation_case{format("MOVE %s TO %s", from, to), pairs};
    };
    expect_relations(groups, {
        move("A", "B", {{"A1", "B1", "GM"}, {"A2", "B2", "GM"}}),
        move("B", "B", {{"B1", "B1", "GM"}, {"B2", "B2", "GM"}}),
        move("A", "UNEVEN", {}),
        move("A", "SPLIT", {{"A2", "FILLER", "GM"}}),
        move("SPLIT", "A", {{"FILLER", "A2", "GM"}}),
        move("NEST", "NEST",
             {{"N11", "N11", "GM"}, {"N1", "N1", "GM"}, {"N12", "N12", "GM"}, {"N2", "N2", "GM"}}),
        // A1 meets the shorter N11 first, and has no second try with N1.
        move("A", "NEST", {{"A2", "N2", "GM"}}),
        move("A", "FLAT", {}),
        move("FLAT", "A", {}),
        {"MOVE SPACES TO A", {{none, "A", " M"}, {"PARA", "A", "FO"}}},
        {"MOVE A TO LOST B",
         {{"A", "PARA", "FI"}, {"A", "B", " M"}, {"PARA", "B", "FO"}, {"A1", "B1", "GM"}, {"A2", "B2", "GM"}},
         {"DATA0002 LOST"}},
    });
}

TEST(group_items, CORRESPONDING_pairs_items_of_equal_name_and_level) {
    // Pairs come in the order of the receiving group, hence Y before X into H. Numbered names
    // follow the order of declaration: Z is the item in INNER, Z#2 the level 05 one of G and Z#3
    // that of H. Neither FILLER nor W, which lies outside G, is paired.
    const auto groups = R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01  SOURCES.
    03  G.
        05  X PIC 9.
        05  Y REDEFINES X PIC 9.
        05  FILLER PIC 9.
        05  INNER.
            10  Z PIC 9.
        05  Z PIC 9.
    03  G-ALT REDEFINES G.
        05  V PIC 9(4).
    03  BEHIND.
        05  W PIC 9.
01  H.
    05  Z PIC 9.
    05  Y PIC 9.
    05  FILLER PIC 9.
    05  X PIC 9.
    05  V PIC 9.
    05  W PIC 9.
)";
    const auto pairs = [](const char* code, const char* pair_code) {
        return std::vector<named_relation>{{"G", "PARA", "FI"}, {"G", "H", code}, {"PARA", "H", "FO"},
                                           {"Y", "Y#2", pair_code}, {"X", "X#2", pair_code},
                                           {"V", "V#2", pair_code}};
    };
    expect_relations(groups, {
        {"MOVE CORRESPONDING G TO H", pairs(" M", "CM")},
        {"MOVE CORR G TO H", pairs(" M", "CM")},
        {"ADD CORR G TO H ROUNDED", pairs(" +", "C+")},
        {"SUBTRACT CORRESPONDING G FROM H", pairs(" -", "C-")},
        {"MOVE CORR H TO G",
         {{"H", "PARA", "FI"}, {"H", "G", " M"}, {"PARA", "G", "FO"},
          {"X#2", "X", "CM"}, {"Y#2", "Y", "CM"}, {"Z#3", "Z#2", "CM"}}},
        {"ADD CORR G TO LOST", {{"G", "PARA", "FI"}}, {"DATA0002 LOST"}},
        {"MOVE CORR LOST TO H", {{"PARA", "H", "FO"}}, {"DATA0002 LOST"}},
    });
}
// clang-format on

TEST(group_items, only_the_first_2730_items_are_paired) {
    std::string groups = "DATA DIVISION.\nWORKING-STORAGE SECTION.\n";
    // A fills the limit exactly, while B and C exceed it by one, which brings the two DATA0049
    // messages. The pairs to expect are 2730 for A, 2730 for B to C and 1 for D, together 5461.
    for (const auto& [name, count] : {std::pair{'A', 2730}, {'B', 2731}, {'C', 2731}, {'D', 1}}) {
        groups += format("01  %c.\n", name);
        for (int i = 1; i <= count; ++i) {
            groups += format("    05  %c%d PIC X.\n", name, i);
        }
    }
    const workspace work;
    work.add_program("MAIN", program_with(groups, "MOVE A TO A MOVE B TO C MOVE D TO D"));
    analyse(work);

    std::vector<std::string> pairs;
    for (const relation& written : relations_of_PARA()) {
        if (written.code == "GM") {
            pairs.push_back(written.from + ' ' + written.to);
        }
    }
    ASSERT_EQ(pairs.size(), 2 * 2730U + 1);
    // The last pair also shows that nothing is left over from the longer lists before it.
    EXPECT_THAT(std::vector(pairs.end() - 2, pairs.end()), ElementsAre("B2730 C2730", "D1 D1"));
    EXPECT_THAT(read_messages("PAY/MAIN"), ElementsAre("DATA0049", "DATA0049"));
}

}  // namespace
}  // namespace kur::test
