/*
 * Pins the relations that embedded SQL statements leave behind. A test fills a table with
 * statements and their expected relations, and expect_relations analyses each entry and compares
 * the lists in order, so the order within a list is part of what is tested. An empty list says
 * that the statement must leave nothing.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

// C1 is declared here so that FETCH and OPEN can name it. G has one named field and a FILLER, and
// the FILLER must get no relation when G is used.
const std::string items = plain_items + R"(01  G.
    05  G1 PIC X.
    05  FILLER PIC X.
    EXEC SQL DECLARE C1 CURSOR FOR SELECT X FROM T1 END-EXEC.
)";

// The blank at the end lets two calls be joined into one case.
std::string SQL(const std::string& statement) {
    return "EXEC SQL " + statement + " END-EXEC ";
}

// clang-format off
TEST(SQL, FETCH_reads_from_the_cursor_that_was_declared) {
    // A group brings its named field along: G has R and G1 has GR. LOST is reported, yet the
    // targets behind it are still recorded. N, directly behind :A, counts as one more target.
    expect_relations(items, {
        {SQL("FETCH C1 INTO :A, :G"),
         {{"C1", "PARA", "FI"}, {"C1", "A", " R"}, {"A", "PARA", "FI"},
          {"C1", "G", " R"}, {"G", "PARA", "FI"}, {"C1", "G1", "GR"}, {"G1", "PARA", "FI"}}},
        {SQL("FETCH C1 INTO :LOST, : A:N"),
         {{"C1", "PARA", "FI"}, {"C1", "A", " R"}, {"A", "PARA", "FI"},
          {"C1", "N", " R"}, {"N", "PARA", "FI"}},
         {"DATA0002 LOST"}},
        {SQL("DECLARE C2 CURSOR FOR SELECT X FROM T1, T2 WHERE K = :A") + SQL("FETCH C2"),
         {{"T1", "C2", "CT"}, {"T2", "C2", "CT"}, {"C2", "PARA", "FI"}}},
        {SQL("DECLARE T1 TABLE (X CHAR(1))"), {}},
    });
}

TEST(SQL, INSERT_and_UPDATE_write_to_the_table) {
    // Three statements share this list, and B is missing from it: neither VALUES followed by SET
    // nor a WHERE condition may add a relation for B.
    const std::vector<named_relation> A_to_T1 = {
        {"PARA", "T1", "FO"}, {"A", "T1", " W"}, {"PARA", "A", "FO"}};
    expect_relations(items, {
        {SQL("INSERT INTO T1(X, Y) VALUES(:A, 'Y')"), A_to_T1},
        {SQL("INSERT T1 VALUES (:B) SET X = :A"), A_to_T1},
        {SQL("UPDATE T1 SET X=X+:A WHERE K = :B"), A_to_T1},
        {SQL("INSERT INTO T1 VALUES (:G)"),
         {{"PARA", "T1", "FO"}, {"G", "T1", " W"}, {"PARA", "G", "FO"},
          {"G1", "T1", "GW"}, {"PARA", "G1", "FO"}}},
        {SQL("UPDATE STATISTICS FOR T1"), {}},
    });
}

TEST(SQL, SELECT_reads_from_each_table) {
    const named_relation A_is_read{"A", "PARA", "FI"};
    const named_relation B_is_read{"B", "PARA", "FI"};
    // With two tables the INTO part comes once per table (2 x 3 relations), then the WHERE part (2
    // x 2), ten in all. ORDER BY leaves nothing, nor does T3, the second table of the subquery.
    expect_relations(items, {
        {SQL("SELECT X INTO :A FROM T1, T2 WHERE K = :B ORDER BY :C"),
         {{"T1", "A", " R"}, A_is_read, {"PARA", "T1", "FI"},
          {"T2", "A", " R"}, A_is_read, {"PARA", "T2", "FI"},
          {"T1", "B", " R"}, B_is_read, {"T2", "B", " R"}, B_is_read}},
        {SQL("SELECT X INTO :A FROM T1 WHERE K = (SELECT K FROM T2, T3 WHERE Y > :B)"),
         {{"T1", "A", " R"}, A_is_read, {"PARA", "T1", "FI"},
          {"T1", "B", " R"}, B_is_read, {"T2", "B", " R"}, B_is_read}},
        {SQL("SELECT X INTO :A"), {}},
    });
}

TEST(SQL, other_statements) {
    const std::string thirty(30, 'T');
    // Names are cut to 30 characters, so both 31-character tables come out as thirty. T1 is known
    // to SQL through the cursor in items, but a MOVE to it is still reported.
    expect_relations(items, {
        {SQL("PREPARE S1 FROM :A") + SQL("PREPARE S1 FROM :B"),
         {{"S1", "A", " R"}, {"A", "PARA", "FI"}, {"PARA", "S1", "PR"},
          {"S1", "B", " R"}, {"B", "PARA", "FI"}, {"PARA", "S1", "PR"}}},
        {SQL("PREPARE S1 FROM 'X'"), {}},
        {SQL("CREATE SYNONYM S1 FOR T1"), {{"T1", "S1", "SY"}}},
        {SQL("DELETE FROM T1 WHERE K = :A") + SQL("OPEN C1 USING :A") + SQL("COMMIT"), {}},
        {SQL("SAVEPOINT P"), {}},
        {SQL("UPDATE " + thirty + "1") + SQL("UPDATE " + thirty + "2"),
         {{"PARA", thirty, "FO"}, {"PARA", thirty, "FO"}}},
        {"MOVE 1 TO T1", {}, {"DATA0002 T1"}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
