/*
 * Checks the relations of MOVE, INITIALIZE and SET. MOVE and SET relate a source to each receiver
 * and the paragraph to what it changes, while INITIALIZE has no source and gives one relation per
 * item. The cases with unknown names show that the verbs differ in what survives a failed lookup.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// clang-format off
TEST(data_movement, MOVE) {
    // An unknown sender still leaves the FO of each receiver, unlike in ADD, and is reported once
    // per receiver. RETURN-CODE is passed over without a message.
    expect_relations(plain_items, {
        {"MOVE A TO B C",
         {{"A", "PARA", "FI"}, {"A", "B", " M"}, {"PARA", "B", "FO"}, {"A", "C", " M"}, {"PARA", "C", "FO"}}},
        {"MOVE ALL '*' TO B", {{none, "B", " M"}, {"PARA", "B", "FO"}}},
        {"MOVE T OF TABLES TO U IN TABLES B",
         {{"T", "PARA", "FI"}, {"T", "U", " M"}, {"PARA", "U", "FO"}, {"T", "B", " M"}, {"PARA", "B", "FO"}}},
        {"MOVE A TO RETURN-CODE B", {{"A", "PARA", "FI"}, {"A", "B", " M"}, {"PARA", "B", "FO"}}},
        {"MOVE A TO LOST", {{"A", "PARA", "FI"}}, {"DATA0002 LOST"}},
        {"MOVE LOST TO B C", {{"PARA", "B", "FO"}, {"PARA", "C", "FO"}}, {"DATA0002 LOST", "DATA0002 LOST"}},
        {"MOVE A B", {}, {"DATA0067 A B"}},
    });
}

TEST(data_movement, INITIALIZE_has_the_item_in_front_of_the_paragraph) {
    // The list of items ends at REPLACING, DATA or BY, so C is not related. T(I) is looked up with
    // its subscript and fails, but B after it is still found.
    expect_relations(plain_items, {
        {"INITIALIZE A B REPLACING NUMERIC DATA BY C", {{"A", "PARA", "FO"}, {"B", "PARA", "FO"}}},
        {"INITIALIZE A DATA BY C", {{"A", "PARA", "FO"}}},
        {"INITIALIZE A BY C", {{"A", "PARA", "FO"}}},
        {"INITIALIZE TABLES T(I) B", {{"TABLES", "PARA", "FO"}, {"B", "PARA", "FO"}}, {"DATA0002 T(I)"}},
    });
}

TEST(data_movement, SET) {
    // SET ADDRESS OF A TO B relates B to A without an FO. In SET A TO ADDRESS OF B the source is
    // `none`, and the words OF B are left over and reported.
    expect_relations(plain_items, {
        {"SET I J TO 5", {{none, "I", "SE"}, {"PARA", "I", "FO"}, {none, "J", "SE"}, {"PARA", "J", "FO"}}},
        {"SET IX UP BY N", {{"N", "IX", "SE"}, {"PARA", "IX", "FO"}}},
        {"SET IX DOWN BY T OF TABLES", {{"T", "IX", "SE"}, {"PARA", "IX", "FO"}}},
        {"SET T(I) TO TRUE", {{"I", none, "()"}, {none, "T", "SE"}, {"PARA", "T", "FO"}}},
        {"SET A TO ON B OFF",
         {{none, "A", "SE"}, {"PARA", "A", "FO"}, {none, "B", "SE"}, {"PARA", "B", "FO"}}},
        {"SET A TO LOST", {}, {"DATA0002 LOST"}},
        {"SET A TO ADDRESS OF B", {{none, "A", "SE"}, {"PARA", "A", "FO"}}, {"DATA0028 OF B"}},
        {"SET A B", {}, {"DATA0028 A B"}},
        {"SET ADDRESS OF A TO B", {{"B", "A", "SE"}}},
        {"SET ADDRESS OF A B", {}},
        {"SET ADDRESS OF A ADDRESS OF B TO C", {}, {"DATA0035 ADDRESS"}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
