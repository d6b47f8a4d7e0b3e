/*
 * Pins the relations of the verbs that take strings apart or build them. The tables go through
 * expect_relations, which compares relations and messages in order. Literals and figurative
 * constants get no relation of their own; where no data item can stand on one side, the list has
 * none there.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// clang-format off
TEST(string_verbs, INSPECT_TRANSFORM_and_EXAMINE_have_their_flows_the_other_way_round) {
    // FO has the item first and FI has PARA first, the reverse of the order in the STRING and
    // UNSTRING tables below. A subscript comes before the item it belongs to. An unknown subject
    // ends the analysis: GONE is not reported after LOST. EXAMINE records its subject alone,
    // without B and C.
    expect_relations(plain_items, {
        {"INSPECT A TALLYING N FOR ALL 'X' BEFORE INITIAL SPACE",
         {{"A", "PARA", "FO"}, {"PARA", "N", "FI"}, {"N", "A", "SP"}}},
        {"INSPECT T(I) REPLACING LEADING B BY C AFTER 'X' FIRST '1' BY '2' CHARACTERS BY ZERO",
         {{"I", none, "()"}, {"T", "PARA", "FO"},
          {"PARA", "B", "FI"}, {"B", "T", "SP"}, {"PARA", "C", "FI"}, {"C", "T", "SP"}}},
        {"INSPECT A CONVERTING 'X' TO B", {{"A", "PARA", "FO"}, {"PARA", "B", "FI"}, {"B", "A", "SP"}}},
        {"INSPECT LOST TALLYING GONE FOR ALL B", {}, {"DATA0002 LOST"}},
        {"TRANSFORM A CHARACTERS FROM B TO 'X'",
         {{"A", "PARA", "FO"}, {"PARA", "B", "FI"}, {"B", "A", "TF"}}},
        {"EXAMINE T(I) REPLACING ALL B BY C", {{"I", none, "()"}, {"T", "PARA", "FO"}}},
    });
}

TEST(string_verbs, STRING_records_its_first_DELIMITED_phrase) {
    const named_relation A_to_D{"A", "D", "SG"};
    const named_relation A_is_read{"A", "PARA", "FI"};
    // In the second case everything from B on is left out, because it belongs to a second
    // DELIMITED phrase. The receiver D has none as its source only when no data item is sent. With
    // a data item but no DELIMITED, or with no INTO, there is a message and no relation, and the
    // message text omits the literal 'X'.
    expect_relations(plain_items, {
        {"STRING A 'X' SPACE B DELIMITED BY SIZE INTO D WITH POINTER N",
         {A_to_D, A_is_read, {"B", "D", "SG"}, {"B", "PARA", "FI"}, {none, "N", "SG"}, {"N", "PARA", "FI"}}},
        {"STRING A DELIMITED C B DELIMITED SIZE INTO D",
         {A_to_D, A_is_read, {none, "C", "SG"}, {"PARA", "C", "FO"}}},
        {"STRING A(1:N) DELIMITED BY ',' INTO D", {{"N", none, "()"}, A_to_D, A_is_read}},
        {"STRING A DELIMITED BY SPACE INTO D", {A_to_D, A_is_read}},
        {"STRING X'0D' A DELIMITED BY X'00' INTO D", {A_to_D, A_is_read}},
        {"STRING 'X' DELIMITED BY SIZE INTO D", {{none, "D", "SG"}, {"D", "PARA", "FI"}}},
        {"STRING 'X' INTO D", {{none, "D", "SG"}, {"PARA", "D", "FO"}}},
        {"STRING A DELIMITED BY SIZE INTO LOST", {}, {"DATA0002 LOST"}},
        {"STRING A 'X' INTO D", {}, {"DATA0016 A INTO D"}},
        {"STRING A 'X' DELIMITED BY SIZE", {}, {"DATA0067 STRING A DELIMITED BY SIZE"}},
    });
}

TEST(string_verbs, UNSTRING) {
    const named_relation A_to_B{"A", "B", "US"};
    const named_relation B_is_changed{"PARA", "B", "FO"};
    // The order is not that of the statement: POINTER and TALLYING come first, then the
    // delimiters, then each receiver with its own DELIMITER and COUNT. In the second case that
    // gives J, N, D, B, I. D gets FO as a delimiter to look for, but FI as the receiver of
    // DELIMITER IN. Without INTO nothing is recorded, not even a message.
    expect_relations(plain_items, {
        {"UNSTRING A DELIMITED BY ',' INTO B DELIMITER IN D COUNT IN I C TALLYING IN N",
         {{none, "N", "US"},
          {"PARA", "N", "FO"}, A_to_B, B_is_changed, {none, "D", "US"}, {"D", "PARA", "FI"},
          {none, "I", "US"}, {"PARA", "I", "FO"}, {"A", "C", "US"}, {"PARA", "C", "FO"}}},
        {"UNSTRING A DELIMITED BY ALL SPACES OR D INTO B COUNT I WITH POINTER J TALLYING N",
         {{none, "J", "US"}, {"PARA", "J", "FO"}, {none, "N", "US"}, {"PARA", "N", "FO"},
          {none, "D", "US"},
          {"PARA", "D", "FO"}, A_to_B, B_is_changed, {none, "I", "US"}, {"PARA", "I", "FO"}}},
        {"UNSTRING A DELIMITED BY X'05' INTO B NOT ON OVERFLOW CONTINUE", {A_to_B, B_is_changed}},
        {"UNSTRING LOST INTO B", {}, {"DATA0002 LOST"}},
        {"UNSTRING A DELIMITED BY ','", {}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
