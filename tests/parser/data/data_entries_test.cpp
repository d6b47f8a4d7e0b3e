/*
 * Checks what single data description entries leave behind: the elements they name, the relations
 * to the items around them, and the messages for faulty ones. The entries are placed in the
 * working storage of a program MAIN, whose own element comes last in the lists. Relations are
 * compared together with the source line they point to, so moving a line of a test's text changes
 * what is expected.
 */
#include "tests/parser/view_text.h"

namespace kur::test {
namespace {

TEST(data_entries, relates_each_item_to_what_it_belongs_to) {
    const workspace work;
    analyse_storage(work, R"(
01 REC.
   05 G.
      10 T PIC X(8) VALUE 'PAYCALC' OCCURS 9 INDEXED BY I1 I2.
         88 T-ON VALUE 'PAYCALC'.
         88 T-OFF VALUE SPACE.
   05 B PIC X.
01 ALONE PIC X.
77 FLAG PIC X.
   88 FLAG-ON VALUE 'Y'.
01 LAST-OF-SECTION PIC X.
LINKAGE SECTION.
01 LAST-OF-ALL PIC X.)");
    EXPECT_EQ(element_names(), (lines{"REC", "G", "T", "I1", "I2", "PAYCALC", "T-ON", "T-OFF", "B", "ALONE",
                                      "FLAG", "FLAG-ON", "LAST-OF-SECTION", "LAST-OF-ALL", "MAIN"}));
    // ALONE and FLAG have nothing at a lower level and get "CH -", but the last item of a section
    // gets no such relation. PAYCALC is related to T alone, though T-ON has the same value.
    EXPECT_EQ(placed_relations({"CH", "IX", "VA", "88"}),
              (lines{"CH G REC MAIN:6", "IX I1 T MAIN:7", "IX I2 T MAIN:7", "CH T G MAIN:7",
                     "VA PAYCALC T MAIN:7", "88 T T-ON MAIN:8", "88 T T-OFF MAIN:9", "CH B REC MAIN:10",
                     "CH - ALONE MAIN:11", "CH - FLAG MAIN:12", "88 FLAG FLAG-ON MAIN:13"}));
    EXPECT_EQ(read_messages(MAIN), lines{});
}

TEST(data_entries, makes_the_elements_that_an_entry_names) {
    // As the cases show, a VALUE literal becomes an element, in capitals, when it has four to
    // eight letters or digits and begins with a letter; TRUE is an exception. Key names make none.
    // An entry that begins with a clause is a FILLER, but VALUE-CODE is a name.
    const std::pair<std::string, lines> entries[] = {
        {"05", {"FILLER"}},
        {"05 PIC X(3)", {"FILLER"}},
        {"05 COMP-5 PIC 9", {"FILLER"}},
        {"5 COLUMN 3 PIC X", {"FILLER"}},
        {"05 VALUE 'ABCD' PIC X(4)", {"FILLER", "ABCD"}},
        {"05 VALUE-CODE PIC X", {"VALUE-CODE"}},
        {"05 T OCCURS 2 INDEXED I PIC X", {"T", "I"}},
        {"05 T PIC X OCCURS 2 INDEXED BY I J VALUE SPACE", {"T", "I", "J"}},
        {"05 T OCCURS 2 INDEXED BY I ASCENDING KEY K", {"T", "I"}},
        {"05 T OCCURS 2 DESCENDING KEY K INDEXED BY I", {"T", "I"}},
        {"77 A PIC X(8) VALUE IS \"pay00100\"", {"A", "PAY00100"}},
        {"05 A PIC X(9) VALUE 'PAY001000'", {"A"}},
        {"05 A PIC X(8) VALUE 'ABC'", {"A"}},
        {"05 A PIC X(8) VALUE 'TRUE'", {"A"}},
        {"05 A PIC X(8) VALUE 'A-B1'", {"A"}},
        {"05 A PIC X(8) VALUE '1ABC'", {"A"}},
        {"05 A PIC X(8) VALUE 'PAY CALC'", {"A"}},
    };
    // Taken by copy, because the expected names are completed below.
    for (auto [entry, names] : entries) {
        const workspace work;
        analyse_storage(work, "\n01 REC.\n" + entry + '.');
        names.insert(names.begin(), "REC");
        names.emplace_back("MAIN");
        EXPECT_EQ(element_names(), names) << entry;
    }
}

TEST(data_entries, reports_faulty_entries_and_goes_on) {
    const workspace work;
    analyse_storage(work, R"(
88 NO-VARIABLE VALUE 1.
01 REC.
   50 BAD-LEVEL PIC X.
   005 LONG-LEVEL PIC X.
   05 A234567890123456789012345678901 PIC X.
   05 ADD PIC 9.
   05 FUNCTION PIC A.
LINKAGE SECTION.
   05 NO-RECORD PIC XX.)");
    EXPECT_EQ(read_messages(MAIN),
              (lines{"DATA0063 VALUE 1", "DATA0008 50 BAD-LEVEL PIC X", "DATA0008 005 LONG-LEVEL PIC X",
                     "DATA0060 A234567890123456789012345678901 PIC X", "DATA0036 PIC 9", "DATA0036 PIC A",
                     "DATA0063 PIC XX"}));
    // The name of 31 characters is cut to 30. ADD and FUNCTION are kept despite their messages,
    // while entries with a bad level, or without an item to belong to, leave no element.
    EXPECT_EQ(element_names(), (lines{"REC", "A23456789012345678901234567890", "ADD", "FUNCTION", "MAIN"}));
}

}  // namespace
}  // namespace kur::test
