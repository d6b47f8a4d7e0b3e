/*
 * Pins the relations of ACCEPT and DISPLAY, where none stands for the terminal's side of the
 * transfer.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// The FILLER lies between two named fields, so a walk through G must step over it and still reach
// G2.
const std::string items = plain_items + R"(01  G.
    05  G1 PIC X.
    05  FILLER PIC X.
    05  G2 PIC X.
)";

// clang-format off
TEST(terminal_verbs, ACCEPT_takes_its_first_operand) {
    // N in AT LINE gets no relation. A group has one FI, but an AC for itself and each named
    // field.
    expect_relations(items, {
        {"ACCEPT A FROM DATE", {{"A", "PARA", "FI"}, {none, "A", "AC"}}},
        {"ACCEPT T(I) AT LINE N", {{"I", none, "()"}, {"T", "PARA", "FI"}, {none, "T", "AC"}}},
        {"ACCEPT G", {{"G", "PARA", "FI"}, {none, "G", "AC"}, {none, "G1", "AC"}, {none, "G2", "AC"}}},
        {"ACCEPT LOST", {}, {"DATA0002 LOST"}},
    });
}

TEST(terminal_verbs, DISPLAY_takes_every_operand) {
    // An unknown operand is reported and the ones behind it are still recorded.
    expect_relations(items, {
        {"DISPLAY 'A=' A UPON CONSOLE WITH NO ADVANCING", {{"PARA", "A", "FO"}, {"A", none, "DS"}}},
        {"DISPLAY LOST G B AT LINE 1 COL 2 REVERSE-VIDEO",
         {{"PARA", "G", "FO"}, {"G", none, "DS"}, {"G1", none, "DS"}, {"G2", none, "DS"},
          {"PARA", "B", "FO"}, {"B", none, "DS"}},
         {"DATA0002 LOST"}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
