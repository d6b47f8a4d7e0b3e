/*
 * Checks the relations of the arithmetic verbs. A sender is related to each receiver with the code
 * of the verb, and the paragraph is related to what it reads (FI) and changes (FO). With GIVING,
 * the operand that would have received the result becomes one more sender. COMPUTE differs in
 * taking its senders from an expression and relating them to one receiver.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// clang-format off
TEST(arithmetic, ADD_relates_every_sender_to_every_receiver) {
    // FI comes once per sender, but the FO of a receiver repeats for each sender, so ADD A B TO C
    // D has four. A literal or ZERO sends from `none` and has no FI. An unknown sender suppresses
    // the FO as well, and an unknown receiver is reported once per sender, hence the two messages
    // for ADD A 1 TO LOST.
    expect_relations(plain_items, {
        {"ADD 1 TO C", {{none, "C", " +"}, {"PARA", "C", "FO"}}},
        {"ADD A B TO C D",
         {{"A", "PARA", "FI"}, {"A", "C", " +"}, {"PARA", "C", "FO"}, {"A", "D", " +"}, {"PARA", "D", "FO"},
          {"B", "PARA", "FI"}, {"B", "C", " +"}, {"PARA", "C", "FO"}, {"B", "D", " +"}, {"PARA", "D", "FO"}}},
        {"ADD A TO B GIVING C",
         {{"A", "PARA", "FI"}, {"A", "C", " +"}, {"PARA", "C", "FO"},
          {"B", "PARA", "FI"}, {"B", "C", " +"}, {"PARA", "C", "FO"}}},
        {"ADD ZERO TO T(I) ROUNDED SIZE ERROR CONTINUE",
         {{"I", none, "()"}, {none, "T", " +"}, {"PARA", "T", "FO"}}},
        {"ADD 1 TO C NOT ON SIZE ERROR CONTINUE END-ADD", {{none, "C", " +"}, {"PARA", "C", "FO"}}},
        {"ADD LOST TO C", {}, {"DATA0002 LOST"}},
        {"ADD A 1 TO LOST", {{"A", "PARA", "FI"}}, {"DATA0002 LOST", "DATA0002 LOST"}},
        {"ADD A B", {}, {"DATA0067 A B"}},
    });
}

TEST(arithmetic, SUBTRACT_and_MULTIPLY) {
    // B keeps its value in SUBTRACT 1 FROM B GIVING C, so it gets FI and no FO.
    expect_relations(plain_items, {
        {"SUBTRACT A FROM B", {{"A", "PARA", "FI"}, {"A", "B", " -"}, {"PARA", "B", "FO"}}},
        {"SUBTRACT 1 FROM B GIVING C",
         {{none, "C", " -"}, {"PARA", "C", "FO"}, {"B", "PARA", "FI"},
          {"B", "C", " -"}, {"PARA", "C", "FO"}}},
        {"MULTIPLY A BY B", {{"A", "PARA", "FI"}, {"A", "B", " *"}, {"PARA", "B", "FO"}}},
        {"MULTIPLY A BY 1.5 GIVING C ROUNDED",
         {{"A", "PARA", "FI"}, {"A", "C", " *"}, {"PARA", "C", "FO"},
          {none, "C", " *"}, {"PARA", "C", "FO"}}},
        {"SUBTRACT A TO B", {}, {"DATA0067 A TO B"}},
    });
}

TEST(arithmetic, DIVIDE) {
    // BY without GIVING swaps the roles: DIVIDE A BY B changes A, whereas DIVIDE A INTO B changes
    // B. The remainder is related first, ahead of the senders, and a REMAINDER without a name adds
    // nothing.
    expect_relations(plain_items, {
        {"DIVIDE A INTO B", {{"A", "PARA", "FI"}, {"A", "B", " /"}, {"PARA", "B", "FO"}}},
        {"DIVIDE A BY B",   {{"B", "PARA", "FI"}, {"B", "A", " /"}, {"PARA", "A", "FO"}}},
        {"DIVIDE A BY 2 GIVING C",
         {{"A", "PARA", "FI"}, {"A", "C", " /"}, {"PARA", "C", "FO"},
          {none, "C", " /"}, {"PARA", "C", "FO"}}},
        {"DIVIDE A INTO B GIVING C REMAINDER D",
         {{none, "D", "R_"}, {"PARA", "D", "FO"},
          {"A", "PARA", "FI"}, {"A", "C", " /"}, {"PARA", "C", "FO"},
          {"B", "PARA", "FI"}, {"B", "C", " /"}, {"PARA", "C", "FO"}}},
        {"DIVIDE 2 INTO B REMAINDER", {{none, "B", " /"}, {"PARA", "B", "FO"}}},
    });
}

TEST(arithmetic, COMPUTE_relates_its_expression_to_the_first_receiver) {
    // The order differs from ADD: the FO of the receiver comes first, and each operand has its
    // code before its FI.
    const std::vector<named_relation> C_from_A_and_B = {
        {"PARA", "C", "FO"}, {"A", "C", " ="}, {"A", "PARA", "FI"}, {"B", "C", " ="}, {"B", "PARA", "FI"}};
    // D gets no relation as the second receiver. Operators need no blanks around them, and the
    // subscripts of the expression come before those of the receiver. With an unknown receiver the
    // expression is still searched, so GONE is reported too, but A yields no relation.
    expect_relations(plain_items, {
        {"COMPUTE C ROUNDED = A + B * 2", C_from_A_and_B},
        {"COMPUTE C D = - (A - 1) ** 2 / (B)", C_from_A_and_B},
        {"COMPUTE C EQUAL (A * B) NOT ON SIZE ERROR CONTINUE", C_from_A_and_B},
        {"COMPUTE C EQUALS A+B", C_from_A_and_B},
        {"COMPUTE C = A**2*B/3", C_from_A_and_B},
        {"COMPUTE T(I) = U(J)",
         {{"J", none, "()"}, {"I", none, "()"}, {"PARA", "T", "FO"}, {"U", "T", " ="}, {"U", "PARA", "FI"}}},
        {"COMPUTE LOST = A + GONE", {}, {"DATA0002 LOST", "DATA0002 GONE"}},
        {"COMPUTE C A", {}, {"DATA0067 C A"}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
