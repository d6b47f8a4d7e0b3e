/*
 * Checks how operands are read whatever the verb: subscripts, grouping parentheses, functions,
 * literals and parentheses that do not close. Many rows use a plain MOVE, whose own relations are
 * known, so that anything in addition stems from the operand. The order of the relations is
 * compared as well.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// The relations of the subscripts, and then those of MOVE 1 TO T.
relation_case T_with(const std::string& subscripts, const std::vector<const char*>& names,
                     const std::vector<std::string>& messages = {}) {
    relation_case row{"MOVE 1 TO T" + subscripts, {}, messages};
    for (const char* name : names) {
        row.relations.push_back({name, none, "()"});
    }
    row.relations.insert(row.relations.end(), {{none, "T", " M"}, {"PARA", "T", "FO"}});
    return row;
}

// clang-format off
TEST(operands, subscripts_are_recorded_from_right_to_left) {
    // It is the parentheses that are taken from right to left; names within one keep their order,
    // so (I)(J:N) gives J, N, I. An inner subscript comes before its item: U(I) gives I, U.
    expect_relations(plain_items, {
        T_with("(I, J)", {"I", "J"}),
        T_with(" ( I + 1 )", {"I"}),
        T_with("(U(I) J)", {"I", "U", "J"}),
        T_with("(U OF TABLES)", {"U"}),
        T_with("(I) OF TABLES", {"I"}),
        T_with("(LOST IX)", {"IX"}, {"DATA0002 LOST"}),
        T_with("(I:N)", {"I", "N"}),
        T_with("(1:5)", {}),
        T_with("(I)(J:N)", {"J", "N", "I"}),
        T_with(" (I) (J : )", {"J", "I"}),
        {"MOVE U(I) TO T(J N)",
         {{"J", none, "()"}, {"N", none, "()"}, {"I", none, "()"},
          {"U", "PARA", "FI"}, {"U", "T", " M"}, {"PARA", "T", "FO"}}},
    });
}

TEST(operands, a_parenthesis_behind_an_operator_word_only_groups) {
    std::vector<relation_case> cases;
    for (const std::string word :
         {"EQUAL TO", "EQUAL", "=", "GREATER THAN", "GREATER", "LESS", ">=", "AND", "OR", "NOT"}) {
        // Were the parenthesis read as subscripts of the word before it, A would show up with the
        // code () and not as an operand.
        cases.push_back({"IF 1 " + word + " (A)", {{"A", none, " ?"}, {"A", "PARA", "FI"}}});
    }
    expect_relations(plain_items, cases);
}

TEST(operands, of_a_function_only_the_name_stays) {
    // Names in the arguments vanish, even the nested MIN and the subscript I, while D behind them
    // in the first row is still an operand.
    expect_relations(plain_items, {
        {"COMPUTE C = FUNCTION MAX(A (B + 1)) + D",
         {{"PARA", "C", "FO"}, {"D", "C", " ="}, {"D", "PARA", "FI"}}, {"DATA0002 MAX"}},
        {"COMPUTE C = FUNCTION MAX (A FUNCTION MIN(B T(I))) * FUNCTION SQRT(D)",
         {{"PARA", "C", "FO"}}, {"DATA0002 MAX", "DATA0002 SQRT"}},
        {"MOVE FUNCTION CURRENT-DATE TO T(I)", {{"I", none, "()"}, {none, "T", " M"}, {"PARA", "T", "FO"}}},
        {"MOVE FUNCTION CURRENT-DATE TO T", {{none, "T", " M"}, {"PARA", "T", "FO"}}},
    });
}

TEST(operands, literals_and_constants_are_not_looked_up) {
    // The names in the second row must be looked up although one begins with a digit, one contains
    // DATE and OF, and X could begin a hexadecimal literal.
    expect_relations(plain_items + "01  1ST-ITEM PIC X.\n01  DATE-OF PIC X.\n01  X PIC X.\n", {
        {"DISPLAY 'A' \"B\" X'C1' G'AB' 12 1.5 .5 -1 +1 ZEROES SPACE QUOTES HIGH-VALUES LOW-VALUE NULL "
         "RETURN-CODE SORT-RETURN DAY-OF-WEEK DECIMAL-POINT", {}},
        {"DISPLAY 1ST-ITEM DATE-OF X",
         {{"PARA", "1ST-ITEM", "FO"}, {"1ST-ITEM", none, "DS"}, {"PARA", "DATE-OF", "FO"},
          {"DATE-OF", none, "DS"},
          {"PARA", "X", "FO"}, {"X", none, "DS"}}},
    });
}

TEST(operands, the_next_statement_is_read_after_a_bad_parenthesis) {
    const std::vector<named_relation> next_statement = {{none, "D", " M"}, {"PARA", "D", "FO"}};
    // Between the parentheses stand 1499 times 2 characters plus 1, which makes 2999 and is
    // accepted; one more digit makes 3000 and brings DATA0019.
    const std::string longest = "MOVE 1 TO T(" + repeated("1 ", 1499) + "1)";
    const std::string too_long = "MOVE 1 TO T(" + repeated("1 ", 1499) + "11)";
    // The message quotes the first 500 characters: 12 up to the parenthesis and 244 times a digit
    // with a blank. The last is a blank, so trimming leaves 499.
    expect_relations(plain_items, {
        {"MOVE A TO T(I MOVE 1 TO D", next_statement, {"DATA0018 MOVE A TO T(I"}},
        {"MOVE FUNCTION MAX(T(I) TO B MOVE 1 TO D", next_statement, {"DATA0018"}},
        {longest, {{none, "T", " M"}, {"PARA", "T", "FO"}}},
        {too_long + " MOVE 1 TO D", next_statement,
         {"DATA0019 " + std::string{trim_right(too_long.substr(0, 500))}}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
