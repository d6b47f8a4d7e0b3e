/*
 * Checks which declaration a data name refers to when names repeat, are qualified or are too long.
 * Most cases go through `resolves` or `fails`, which wrap a name in an INITIALIZE statement,
 * because that verb yields one plain relation whose source is the item found. The last test builds
 * a large program instead and reads the written relations back itself.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

using testing::IsEmpty;

const std::string thirty = "A-NAME-OF-THIRTY-CHARACTERS-XX";

// Repeated names are numbered in order of declaration: A is in B, in INNER (`A#2`) and in C2
// (`A#3`); K is in both records of F and then in G (`K#3`).
const std::string items = R"(
ENVIRONMENT DIVISION.
FILE-CONTROL.
    SELECT F ASSIGN TO FDD.
    SELECT G ASSIGN TO GDD.
    SELECT BARE ASSIGN TO BAREDD.
DATA DIVISION.
FD  F.
01  REC.
    05  K PIC X.
01  OTHER-REC.
    05  K PIC X.
    05  PART.
        10  L PIC X.
FD  G.
01  REC.
    05  K PIC X.
WORKING-STORAGE SECTION.
01  C1.
    05  B.
        10  A PIC X OCCURS 2 INDEXED BY AX.
        10  INNER.
            15  A PIC X.
    05  SIBLING.
        10  S PIC X.
01  C2.
    05  B.
        10  A PIC X.
            88  A-OK VALUE SPACE.
    05  )" + thirty + R"( PIC X.
01  C3.
    05  Z PIC X.
)";

relation_case resolves(const std::string& name, std::string_view element) {
    return {"INITIALIZE " + name, {{element, "PARA", "FO"}}};
}

// The empty relation list matters: a name that fails must leave messages and no relation.
relation_case fails(const std::string& name, const std::vector<std::string>& messages) {
    return {"INITIALIZE " + name, {}, messages};
}

// clang-format off
TEST(qualified_names, a_name_is_searched_from_its_outermost_qualifier_on) {
    // The search runs forward from the qualifier. Z OF C1 therefore reaches the Z of C3, while A
    // OF C3 fails although three items named A come before it.
    expect_relations(items, {
        resolves("A OF C1", "A"),
        resolves("A IN INNER", "A#2"),
        resolves("A OF C2", "A#3"),
        resolves("A OF B IN C2", "A#3"),
        resolves("A OF INNER OF B OF C1", "A#2"),
        resolves("A-OK OF A OF C2", "A-OK"),
        resolves("S OF B OF C1", "S"),  // a group at the qualifier's own level does not end the search
        resolves("Z OF C1", "Z"),
        {"INITIALIZE A OF B IN C2 Z", {{"A#3", "PARA", "FO"}, {"Z", "PARA", "FO"}}},

        fails("Z OF SIBLING", {"DATA0002 Z"}),
        fails("Z OF C3 OF C2", {"DATA0002 Z"}),
        fails("A OF LOST", {"DATA0002 LOST", "DATA0015 A"}),
        fails("A OF C3", {"DATA0035 A"}),
        fails("Z OF LOST OF C3", {"DATA0035 Z"}),
    });
}

TEST(qualified_names, a_file_stands_for_its_records) {
    // BARE has a SELECT but no FD, so it has no records to search and gets a message of its own
    // before the one for LOST.
    expect_relations(items, {
        resolves("REC IN F", "REC"),
        resolves("REC IN G", "REC#2"),
        resolves("K IN F", "K"),
        resolves("K IN G", "K#3"),
        resolves("K IN OTHER-REC IN F", "K#2"),
        resolves("K IN REC IN G", "K#3"),
        resolves("L IN PART IN F", "L"),

        fails("K IN LOST IN F", {"DATA0002 K"}),
        fails("LOST IN BARE", {"DATA0048 BARE", "DATA0035 LOST"}),
    });
}

TEST(qualified_names, thirty_characters_of_a_name_count) {
    // The 31st character of a name is dropped, so a trailing Y still resolves, while a leading Y
    // makes a different name.
    expect_relations(items, {
        resolves(thirty, thirty),
        resolves(thirty + "Y OF C2", thirty),
        fails(thirty.substr(0, 29), {"DATA0002 " + thirty.substr(0, 29)}),
        fails("Y" + thirty, {"DATA0002 Y" + thirty}),
        fails("YY" + thirty, {"DATA0002 YY" + thirty.substr(0, 28)}),
    });
}
// clang-format on

// 2,000 records of ten items. Each has a name of its own and one that all records share.
TEST(qualified_names, every_name_of_20000_items_resolves) {
    constexpr std::string_view first_characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string declarations = "DATA DIVISION.\nWORKING-STORAGE SECTION.\n";
    std::string statements;
    std::vector<std::string> expected;
    for (std::size_t record = 0; record < 2000; ++record) {
        // The record number keeps names unique after the first character wraps around: record 0 is
        // `0-0` and record 36 is `0-36`.
        const std::string name = format("%c-%zu", first_characters[record % first_characters.size()], record);
        declarations += "01  " + name + ".\n    05  SHARED PIC X.\n";
        statements += "INITIALIZE " + name + " SHARED OF " + name + ' ';
        expected.push_back(name);
        // `expected` must grow in the order of the names in `statements`. The SHARED of record 1
        // is the second one declared, hence `SHARED#2`.
        expected.push_back(record == 0 ? "SHARED" : format("SHARED#%zu", record + 1));
        for (int field = 1; field <= 8; ++field) {
            const std::string item = format("%s-%d", name.c_str(), field);
            declarations += "    05  " + item + " PIC X.\n";
            statements += item + ' ' + item + " IN " + name + ' ';
            // Two entries, because the statement names the item once alone and once qualified by
            // its record.
            expected.insert(expected.end(), 2, item);
        }
    }
    const workspace work;
    work.add_program("MAIN", program_with(declarations, statements));
    analyse(work);

    std::vector<std::string> resolved;
    for (const relation& written : relations_of_PARA()) {
        resolved.push_back(written.from);
    }
    // Compares 36,000 names in order, 18 for each of the 2,000 records, so one wrong resolution or
    // one lost relation fails the test.
    EXPECT_EQ(resolved, expected);
    EXPECT_THAT(read_messages("PAY/MAIN"), IsEmpty());
}

}  // namespace
}  // namespace kur::test
