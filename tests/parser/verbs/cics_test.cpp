/*
 * Checks how EXEC CICS commands relate data areas. The command decides whether the area is read
 * (R), written (W) or ignored, and the options decide which item is the area. Group members follow
 * with GR or GW, and a key field given by RIDFLD gets K.
 */
#include <gmock/gmock.h>

#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

const std::string items = plain_items + "01  G.\n    05  G1 PIC X.\n";

std::string CICS(const std::string& command) {
    return "EXEC CICS " + command + " END-EXEC";
}

// clang-format off
TEST(CICS, the_command_decides_between_read_and_write) {
    std::vector<relation_case> cases;
    // The loop variable is a `std::string` because the list holds character pointers, which `+`
    // could not join to a literal.
    for (const std::string command : {"READ", "READNEXT", "READPREV", "READQ", "RECEIVE", "RETRIEVE"}) {
        cases.push_back({CICS(command + " INTO(G)"),
                         {{none, "G", " R"}, {none, "G1", "GR"}, {"PARA", "G", "FI"}}});
    }
    for (const std::string command : {"JOURNAL", "REWRITE", "SEND", "WRITE", "WRITEQ"}) {
        cases.push_back({CICS(command + " FROM(G)"),
                         {{"G", none, " W"}, {"G1", none, "GW"}, {"G", "PARA", "FO"}}});
    }
    // These commands ignore even FROM, SET and RIDFLD. WAIT JOURNAL is among them although JOURNAL
    // alone writes: its first word decides.
    for (const std::string command :
         {"ABEND", "DELETE", "GETMAIN", "LOAD", "START", "STARTBR", "WAIT JOURNAL"}) {
        cases.push_back({CICS(command + " FROM(G) SET(G) RIDFLD(A)"), {}});
    }
    expect_relations(items, cases);
}

TEST(CICS, options) {
    const std::vector<named_relation> A_is_read = {{none, "A", " R"}, {"PARA", "A", "FI"}};
    // RETURN has FI where LINK and XCTL have FO. In RECEIVE, INTO wins over SET, COMMAREA and FROM
    // wherever it stands, and an empty INTO() gives way to SET. The key comes last although RIDFLD
    // precedes INTO, and the subscript of T(I) adds no relation.
    expect_relations(items, {
        {CICS("READ DATASET('F') RIDFLD(B) INTO(A)"),
         {{none, "A", " R"}, {"PARA", "A", "FI"}, {none, "B", " K"}}},
        {CICS("LINK PROGRAM('P') COMMAREA(A)"), {{"A", none, " W"}, {"A", "PARA", "FO"}}},
        {CICS("XCTL PROGRAM('P') COMMAREA(A)"), {{"A", none, " W"}, {"A", "PARA", "FO"}}},
        {CICS("RETURN COMMAREA(A)"),            {{"A", none, " W"}, {"PARA", "A", "FI"}}},
        {CICS("RETURN"), {}},
        {CICS("SEND FROMLENGTH(B) FROM(A)"),    {{"A", none, " W"}, {"A", "PARA", "FO"}}},
        {CICS("RECEIVE SET(B) COMMAREA(C) FROM(D) INTO(A)"), A_is_read},
        {CICS("RECEIVE INTO ( A )"), A_is_read},
        {CICS("RECEIVE SET(ADDRESS OF A)"), A_is_read},
        {CICS("RECEIVE INTO LENGTH(A)"), A_is_read},
        {CICS("RECEIVE INTO() SET(A)"), A_is_read},
        {CICS("RECEIVE INTO(A"), {}},
        {CICS("READ INTO(T(I)) RIDFLD(G1 OF G)"),
         {{none, "T", " R"}, {"PARA", "T", "FI"}, {none, "G1", " K"}}},
        {CICS("SEND FROM('X')"), {}, {"DATA0002 \"1", "DATA0002 \"1"}},
    });
}
// clang-format on

}  // namespace
}  // namespace kur::test
