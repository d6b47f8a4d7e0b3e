/*
 * Checks the offsets given to data items, and the REDEFINES and RENAMES relations that depend on
 * them. Most tests analyse short records and compare the view files with values worked out by
 * hand. One test instead compiles a larger set of records with cobc, lets the program print its
 * own offsets, and holds the analysis to those. The compiled program and the analysed one are the
 * same source, so the two cannot drift apart.
 */
#include <cstdlib>

#include "tests/parser/view_text.h"

namespace kur::test {
namespace {

using testing::HasSubstr;

// "A=0 B=2 " for every named item below level 01.
std::string offsets() {
    std::string text;
    for (const element& item : read_elements(MAIN)) {
        if (item.type == ' ' && !is_one_of(item.name, {"REC", "FILLER"})) {
            text += item.name + '=' + std::to_string(item.offset) + ' ';
        }
    }
    return text;
}

TEST(record_layout, sizes_an_item_by_its_picture_and_usage) {
    // Sizes in bytes. S, V and P take no space, but an editing sign such as - does. A packed item
    // takes half its digits, rounded down, plus one: S9(3)V9 has 4 digits and takes 3 bytes. A
    // binary item takes 2 bytes up to 4 digits, 4 up to 9 and 8 beyond. A table of varying length
    // counts with its greatest number of entries.
    const std::pair<std::string, int> sizes[] = {
        {"PIC X(10)", 10},
        {"PICTURE IS X(10)", 10},
        {"PIC X(5)XX", 7},
        {"PIC -9(5)", 6},
        {"PIC S9(7)V99", 9},
        {"PIC S9(7)V9(2)", 9},
        {"PIC ZZ,ZZ9.99", 9},
        {"PIC 9(5).99", 8},
        {"PIC 99P(3)", 2},
        {"PIC X(3", 0},
        {"PIC 9(3) USAGE IS DISPLAY", 3},
        {"PIC 9(3) COMP-0", 3},
        {"PIC 9(3) COMP-X", 3},
        {"COMP-1", 4},
        {"USAGE COMPUTATIONAL-2", 8},
        {"PIC 9 COMP-3", 1},
        {"PIC S9(3)V9 PACKED-DECIMAL", 3},
        {"PIC 9(17) COMPUTATIONAL-3", 9},
        {"PIC 9(20) COMP-3", 10},
        {"COMP PIC 9(4)", 2},
        {"PIC 9(5) BINARY", 4},
        {"PIC 9(9) COMP-4", 4},
        {"PIC 9(10) COMPUTATIONAL", 8},
        {"PIC 99 COMP-5", 2},
        {"PIC 9(18) COMP-5", 8},
        {"PIC 9(18) COMP-6", 4},
        {"PIC X(4) OCCURS 3", 12},
        {"OCCURS 5 TO 20 TIMES DEPENDING ON N IN R PIC X", 20},
        {"PIC S9(3) SIGN LEADING SEPARATE", 3},
        {"POINTER", 0},
        {"PIC X(999998)", 999998},
    };
    std::string entries;
    for (const auto& [clauses, size] : sizes) {
        // BEHIND follows A directly, so its offset is the size of A.
        entries += "\n01 REC.\n 05 A " + clauses + ".\n 05 BEHIND PIC X.";
    }
    const workspace work;
    analyse_storage(work, entries);

    const auto elements = read_elements(MAIN);
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        // Each case makes three elements, REC, A and BEHIND, so BEHIND of case i is at 3 * i + 2.
        // A clause that made an element of its own, such as INDEXED BY, would shift all the later
        // cases.
        EXPECT_EQ(elements.at(3 * i + 2).offset, sizes[i].second) << sizes[i].first;
    }
}

TEST(record_layout, places_items) {
    // In the second record H takes 3 packed bytes, J 2 binary ones and K 2 packed ones, so C is at
    // 7. In the third, U takes 3 bytes and W one; T holds these 4 bytes twice, so C is at 8.
    const std::pair<std::string, std::string> records[] = {
        // A condition name takes its item's offset, and an index name none.
        {R"(
 05 G. 88 G-ON VALUE 1.
    10 A PIC XX OCCURS 2 INDEXED BY I. 88 A-ON VALUE 1.
    10 B PIC X.)",
         "G=0 G-ON=0 A=0 I=0 A-ON=0 B=4 "},
        // A usage of its own comes before the group's.
        {R"(
 05 G COMP-3. 10 H PIC S9(5). 10 J PIC 9 COMP. 10 K PIC 999.
 05 C PIC 999. 05 D PIC X.)",
         "G=0 H=0 J=3 K=5 C=7 D=10 "},
        // Level numbers need not match to end a table.
        {R"(
 05 T OCCURS 2. 20 U OCCURS 3. 30 V PIC X. 10 W PIC X.
 03 C PIC X.)",
         "T=0 U=0 V=0 W=3 C=8 "},
        // A REDEFINES does not reach beyond its record.
        {R"(
 05 A PIC XX.
01 REC. 05 B PIC X. 05 C REDEFINES A PIC X. 05 D PIC X.)",
         "A=0 B=0 C=1 D=2 "},
        // Sizes beyond 32 bits do not wrap; the file shows no offset above 999,998.
        {R"(
 05 T OCCURS 2000000000. 10 U OCCURS 99999999999.
    15 V PIC X(4294967297)X(9). 05 C PIC X.)",
         "T=0 U=0 V=0 C=0 "},
    };
    for (const auto& [entries, expected] : records) {
        const workspace work;
        analyse_storage(work, "\n01 REC." + entries);
        EXPECT_EQ(offsets(), expected) << entries;
    }
}

// A condition name stands for the storage of its item, even where the item turns into a group only at
// its first subordinate and gives back the storage of its own usage.
TEST(record_layout, places_a_condition_name_at_its_item) {
    // In the second record T is at 1, behind P, and its U takes 4 bytes three times over, so N is
    // at 1 + 12 = 13. Storage still kept for T's own COMP would push N further. In the third, B1
    // needs 2 bytes but A has 4, so C follows A's end at 5.
    const std::pair<std::string, std::string> records[] = {
        {R"(
 05 G COMP-3. 88 G-ON VALUE 1. 10 H PIC S9(5).
 05 K PIC X(2).)",
         "G=0 G-ON=0 H=0 K=3 "},
        {R"(
 05 P PIC X.
 05 T COMP OCCURS 3 INDEXED BY I.
    88 T-ON VALUE 1. 88 T-OFF VALUE 0.
    10 U PIC 9(5).
 05 N PIC X.)",
         "P=0 T=1 I=0 T-ON=1 T-OFF=1 U=1 N=13 "},
        {R"(
 05 P PIC X. 05 A PIC X(4).
 05 B REDEFINES A COMP-3. 88 B-ON VALUE 1. 10 B1 PIC S9(3).
 05 C PIC X.)",
         "P=0 A=1 B=1 B-ON=1 B1=1 C=5 "},
        {R"(
 05 P PIC X.
 05 G. 88 G-ON VALUE SPACE.
    10 H COMP-3. 88 H-ON VALUE 0. 15 H1 PIC S9(3).
    10 J PIC XX OCCURS 2. 88 J-ON VALUE 'A'. 88 J-OFF VALUE 'B'.
 05 K PIC X.)",
         "P=0 G=1 G-ON=1 H=1 H-ON=1 H1=1 J=3 J-ON=3 J-OFF=3 K=7 "},
    };
    for (const auto& [entries, expected] : records) {
        const workspace work;
        analyse_storage(work, "\n01 REC." + entries);
        EXPECT_EQ(offsets(), expected) << entries;
    }
    // The record itself has offset 0 whatever its usage.
    const workspace work;
    // H takes the record's COMP-3 and so 3 bytes, which puts K at 3.
    analyse_storage(work, "\n01 REC COMP-3. 88 REC-ON VALUE 1. 05 H PIC S9(5). 05 K PIC X.");
    EXPECT_EQ(offsets(), "REC-ON=0 H=0 K=3 ");
}

// An item's name ends with a T for each table around it, itself included.
const std::string compared_records = R"(
01 PLAIN.
   05 P1 PIC X(5)XX.
   05 P2 PICTURE IS -9(5).
   05 P3 PIC ZZ,ZZ9.99CR.
   05 FILLER PIC S9(7)V99 COMP-3.
   05 P4 PIC 9(4) COMP.
   05 P5 PIC 9(5) USAGE IS BINARY.
   05 P6 PIC S9(10) COMP-4.
   05 P7 PIC S9(4) COMP-5.
   05 P8 PIC S9(18) COMP-5.
   05 P9 COMP-1.
   05 P10 COMP-2.
   05 P11 PIC 9(18) PACKED-DECIMAL.
   05 P12 PIC 9(3)PP.
   05 P13 PIC X.
01 TABLES.
   05 A1-T OCCURS 2.
      10 A2-TT OCCURS 3 TIMES.
         15 A3-TT PIC X.
         15 A4-TTT PIC 9(4) COMP OCCURS 2.
      10 A5-T PIC XX.
   05 A6-T OCCURS 3.
      10 A7-T PIC X(4).
      10 A8-T REDEFINES A7-T PIC 9(4).
   05 A9 PIC X(20).
   05 A10-T REDEFINES A9 OCCURS 4.
      10 A11-T PIC X(3).
   05 A12 REDEFINES A9.
      10 A13 PIC X.
      10 A14-T OCCURS 2.
         15 A15-T PIC X(6).
         15 A16-T REDEFINES A15-T.
            20 A17-T PIC XX.
            20 A18-TT PIC X OCCURS 3.
   05 A19 PIC X.
01 USAGES.
   05 U1 COMP-3.
      10 U2.
         15 U3 PIC 9(5).
            88 NONE-LEFT VALUE 0.
         15 U4-T PIC 9(3) OCCURS 2 INDEXED BY I1.
      10 U5 PIC 9(7).
   05 U6-T COMP OCCURS 3 INDEXED BY I2.
      88 ALL-CLEAR VALUE LOW-VALUES.
      10 U7-T PIC 9(4).
      10 U8-T PIC 9(9).
   05 U9 PIC X(8).
   05 U10 REDEFINES U9 COMP-3.
      10 U11 PIC 9(3).
      10 U12 PIC 9(3).
   05 U13 PIC 9(3).
   05 U14 PIC X.
01 BINARIES COMP.
   05 B1 PIC 9.
   05 B2 PIC 9(6).
   05 B3 PIC 9.)";

// The names are in the order in which the statements print, so line i of the output belongs to
// name i.
struct offset_display {
    std::string statements;  // each shows the offset of one item
    lines names;
};

// Turns compared_records into COBOL statements, one line of the records at a time. An 01 entry
// sets the address to count from, and the items after it print their distance to it. This relies
// on each entry having a line of its own that begins with level and name.
offset_display display_offsets() {
    std::string statements;
    lines names;
    // The text begins with a line break; without substr the first line would have no words to
    // take.
    for (const std::string& entry : lines_of(compared_records.substr(1))) {
        const auto level = words(entry).at(0);
        const auto word = words(entry).at(1);
        // Cuts off the period of an entry without clauses, such as "U2."; other names stay whole.
        const std::string name{word.substr(0, word.find('.'))};
        if (level == "01") {
            statements += "    SET RECORD-AT TO ADDRESS OF " + name + '\n';
        } else if (level != "88" && name != "FILLER") {
            // The number of Ts in a name picks the subscripts: A4-TTT becomes A4-TTT (1 1 1). The
            // first occurrence is the one at the item's offset. A name with four Ts would need
            // another entry here.
            const std::string subscripts[] = {"", " (1)", " (1 1)", " (1 1 1)"};
            statements += "    SET ITEM-AT TO ADDRESS OF " + name +
                          subscripts[std::ranges::count(name, 'T')] +
                          "\n    COMPUTE SHOWN = ITEM-N - RECORD-N DISPLAY SHOWN\n";
            names.push_back(name);
        }
    }
    return {statements, names};
}

TEST(record_layout, agrees_with_the_compiler) {
    const workspace work;
    const auto [statements, names] = display_offsets();
    // Each pointer is redefined as a binary number, so that two addresses can be subtracted. SHOWN
    // has four digits, enough for offsets up to 9999.
    work.add_program("MAIN", R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01 RECORD-AT POINTER.
01 RECORD-N REDEFINES RECORD-AT PIC S9(18) COMP-5.
01 ITEM-AT POINTER.
01 ITEM-N REDEFINES ITEM-AT PIC S9(18) COMP-5.
01 SHOWN PIC 9(4).)" + compared_records +
                                 "\nPROCEDURE DIVISION.\n" + statements + "    STOP RUN.");
    // Without the compiled program's output there is nothing to compare, so a failure ends the
    // test here.
    ASSERT_EQ(std::system("cobc -x -w -std=ibm -o offsets src/MAIN.CBL && ./offsets > compiled"), 0);
    const lines compiled = lines_of(read_file("compiled"));
    // 13 items of PLAIN, 19 of TABLES, 14 of USAGES and 3 of BINARIES. The loop below takes a line
    // for every name, so this number has to follow any change to the records.
    ASSERT_EQ(compiled.size(), 49U);

    analyse(work);
    const std::string ours = offsets();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // stoi drops the leading zeros of SHOWN. The spaces on both sides keep an offset of 1 from
        // matching 13, and a name from matching the end of a longer one.
        EXPECT_THAT(ours, HasSubstr(format(" %s=%d ", names[i].c_str(), std::stoi(compiled[i]))));
    }
}

TEST(redefines, relates_the_target_and_items_of_the_same_storage) {
    const workspace work;
    analyse_storage(work, R"(
01 REC.
   05 A.
      10 A1 PIC X OCCURS 2 INDEXED BY I.
      10 A2 PIC XX.
         88 A2-ON VALUE 1.
   05 B REDEFINES A.
      10 B0.
         15 B1 PIC XX.
      10 B2 PIC 99.
   05 C REDEFINES A.
      10 C1 PIC XX.
   05 D PIC XX.)");
    // Besides target and redefinition, items pair when they start at the same byte and have the
    // same size: A2 and B2 both take bytes 2 and 3. C1 pairs with B0 and B1 although both lie in
    // another redefinition. A1, a table of single bytes, pairs with none. Every pair is listed
    // both ways, each time at the line of the item named first.
    EXPECT_EQ(placed_relations({"RE"}),
              (lines{"RE A B MAIN:6", "RE B A MAIN:10", "RE A2 B2 MAIN:8", "RE B2 A2 MAIN:13",
                     "RE A C MAIN:6", "RE C A MAIN:14", "RE B1 C1 MAIN:12", "RE C1 B1 MAIN:15",
                     "RE B0 C1 MAIN:11", "RE C1 B0 MAIN:15"}));
}

TEST(redefines, relates_a_record_to_the_one_before_it) {
    const workspace work;
    analyse_storage(work, R"(
01 A PIC X.
01 B REDEFINES A.
   05 B1 PIC X.
01 C REDEFINES A PIC 9.)");
    // C names A as its target, yet its pair is made with B, the record just before it.
    EXPECT_EQ(placed_relations({"RE", "CH"}), (lines{"CH - A MAIN:5", "RE B A MAIN:6", "RE A B MAIN:5",
                                                     "CH B1 B MAIN:7", "RE C B MAIN:8", "RE B C MAIN:6"}));
}

TEST(redefines, reports_a_missing_target_and_too_many_open_at_once) {
    // A redefinition of the record itself never ends.
    std::string entries = "\n01 REC.\n 05 A REDEFINES ABSENT PIC X.";
    for (int i = 0; i < 50; ++i) {
        entries += "\n 05 B REDEFINES REC PIC X.";
    }
    const workspace work;
    analyse_storage(work, entries);
    EXPECT_EQ(read_messages(MAIN), (lines{"DATA0053 ABSENT", "DATA0050 REC"}));
    // Of the 50 redefinitions of REC, 49 get their two relations and one is refused with DATA0050.
    // The entry with the absent target adds none.
    EXPECT_EQ(relations({"RE"}).size(), 2U * 49);
}

TEST(renames, covers_the_items_at_the_level_of_its_first_name) {
    const workspace work;
    analyse_storage(work, R"(
01 REC.
   05 A PIC XX.
   05 B.
      10 B1 PIC XXX.
   05 C PIC X(4).
66 WHOLE RENAMES A THRU C.
66 ONE RENAMES C.
66 INTO-B RENAMES A THROUGH B1.)");
    // A, B and C are covered but not B1, which is at a lower level. INTO-B ends inside B and so
    // takes in B as a whole.
    EXPECT_EQ(relations({"66"}),
              (lines{"66 WHOLE A", "66 WHOLE B", "66 WHOLE C", "66 ONE C", "66 INTO-B A", "66 INTO-B B"}));
    // A renaming item takes the offset of its first name: C, and so ONE, is at 2 + 3 = 5.
    EXPECT_EQ(offsets(), "A=0 B=2 B1=2 C=5 WHOLE=0 ONE=5 INTO-B=0 ");
    // Complaints about renamed elements would follow the first line of this file, so a single line
    // means there were none.
    EXPECT_EQ(lines_of(read_file(MAIN + ".kur")).size(), 1U);
}

TEST(renames, notes_what_it_cannot_find) {
    const workspace work;
    analyse_storage(work, R"(
66 OUTSIDE RENAMES A.
01 REC. 05 A PIC XX. 05 B PIC X. 05 C PIC X.
66 LOST RENAMES ABSENT.
66 BACKWARD RENAMES B THRU A.
66 NO-CLAUSE PIC X.)");
    // LOST has no first name to take an offset from and gets 4, the end of the record's 2 + 1 + 1
    // bytes. BACKWARD takes the offset of B.
    EXPECT_EQ(offsets(), "A=0 B=2 C=3 LOST=4 BACKWARD=2 ");
    // A does not come after B, so the range of BACKWARD runs on to the record's last item.
    EXPECT_EQ(relations({"66"}), (lines{"66 BACKWARD B", "66 BACKWARD C"}));
    // The member's counter includes the line that has been read ahead.
    EXPECT_THAT(read_file(MAIN + ".kur"),
                HasSubstr("\nCANNOT FIND RENAMED ELEMENT (MAIN.CBL    ) line number 00006"
                          "CANNOT FIND RENAMED ELEMENT (MAIN.CBL    ) line number 00008"
                          "CANNOT FIND RENAMED ELEMENT (MAIN.CBL    ) line number 00009DATA 0026"));
}

}  // namespace
}  // namespace kur::test
