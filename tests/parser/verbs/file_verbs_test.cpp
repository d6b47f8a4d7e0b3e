/*
 * Checks the relations and messages of statements that work on files, from OPEN and READ to SORT
 * and MERGE. The tables pair a statement with its expected relations and go through
 * expect_relations with the same file declarations; the order of the relations counts as much as
 * their content. The last two tests call analyse themselves, because they look at source places or
 * need a file with far more records.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

using testing::ElementsAre;

// F has two records, so a READ has more than one target, and its assignment UT-S-FDD shows in
// relations as FDD. H has a SELECT but no FD, S is the sort file, and LOST is declared nowhere.
const std::string files = R"(
ENVIRONMENT DIVISION.
INPUT-OUTPUT SECTION.
FILE-CONTROL.
    SELECT F ASSIGN TO UT-S-FDD.
    SELECT G ASSIGN TO GDD.
    SELECT H ASSIGN TO HDD.
    SELECT S ASSIGN TO SDD.
DATA DIVISION.
FILE SECTION.
FD  F.
01  F-REC.
    05  F-KEY PIC X.
    05  FILLER PIC X.
01  F-ALT PIC XX.
FD  G.
01  G-REC PIC XX.
SD  S.
01  S-REC.
    05  K1 PIC X.
    05  K2 PIC X.
WORKING-STORAGE SECTION.
01  W.
    05  W1 PIC X OCCURS 2.
77  N PIC 9.
)";

// clang-format off
TEST(file_verbs, OPEN_takes_INPUT_OUTPUT_EXTEND_and_I_O_in_that_order) {
    // The first row writes the phrases in reverse and gets them back as INPUT S, OUTPUT H, EXTEND
    // G, I-O F. Input runs from DD name to file (IP), output from file to DD name (OP), each
    // followed by a DD relation; I-O yields both sets.
    expect_relations(files, {
        {"OPEN I-O F EXTEND G OUTPUT H INPUT S",
         {{"SDD", "S", "IP"}, {none, "SDD", "DD"}, {"H", "HDD", "OP"}, {"HDD", none, "DD"},
          {"G", "GDD", "OP"}, {"GDD", none, "DD"},
          {"FDD", "F", "IP"}, {none, "FDD", "DD"}, {"F", "FDD", "OP"}, {"FDD", none, "DD"}}},
        {"OPEN INPUT F OUTPUT G INPUT H",
         {{"FDD", "F", "IP"}, {none, "FDD", "DD"}, {"HDD", "H", "IP"}, {none, "HDD", "DD"},
          {"G", "GDD", "OP"}, {"GDD", none, "DD"}}},
        {"OPEN INPUT LOST F", {{"FDD", "F", "IP"}, {none, "FDD", "DD"}}, {"DATA0007 LOST"}},
    });
}

TEST(file_verbs, READ_and_RETURN) {
    const named_relation F_is_read{"F", "PARA", "FI"};
    // Without INTO, a READ reaches each record of the file and the named items below it (GR); with
    // INTO, the receiving item takes their place. A subscript of that item is recorded before the
    // file.
    expect_relations(files, {
        {"READ F NEXT RECORD KEY IS F-KEY AT END CONTINUE",
         {F_is_read, {"F", "F-REC", " R"}, {"F", "F-KEY", "GR"}, {"F", "F-ALT", " R"}}},
        {"READ F RECORD INTO W WITH NO LOCK KEY IS F-KEY NOT INVALID KEY CONTINUE",
         {F_is_read, {"F", "F-KEY", " K"}, {"F", "W", " R"}, {"F", "W1", "GR"}}},
        {"READ F INTO W1(N)", {{"N", none, "()"}, F_is_read, {"F", "W1", " R"}}},
        {"READ F INTO LOST", {F_is_read}, {"DATA0002 LOST"}},
        {"READ LOST INTO W", {}, {"DATA0007 LOST"}},
        {"READ LOST", {}, {"DATA0057 LOST"}},
        {"READ H", {}, {"DATA0057", "DATA0066"}},
        {"RETURN S RECORD AT END CONTINUE",
         {{"S", "PARA", "FI"}, {"S", "S-REC", " R"}, {"S", "K1", "GR"}, {"S", "K2", "GR"}}},
        {"RETURN S INTO N NOT AT END CONTINUE", {{"S", "PARA", "FI"}, {"S", "N", " R"}}},
    });
}

TEST(file_verbs, WRITE_REWRITE_and_RELEASE_have_the_item_in_front_of_the_paragraph) {
    // FROM puts its item in the place of the record, but the record still decides the file: G-REC
    // FROM W gives W to G and W1 to G. W itself belongs to no file, so WRITE W FROM N yields only
    // a message.
    expect_relations(files, {
        {"WRITE F-REC BEFORE ADVANCING N",
         {{"F-REC", "PARA", "FO"}, {"F-REC", "F", " W"}, {"F-KEY", "F", "GW"}}},
        {"WRITE G-REC FROM W AFTER ADVANCING 2 LINES AT EOP CONTINUE",
         {{"W", "PARA", "FO"}, {"W", "G", " W"}, {"W1", "G", "GW"}}},
        {"REWRITE F-ALT IN F INVALID KEY CONTINUE", {{"F-ALT", "PARA", "FO"}, {"F-ALT", "F", " W"}}},
        {"RELEASE S-REC FROM W1(N)", {{"N", none, "()"}, {"W1", "PARA", "FO"}, {"W1", "S", " W"}}},
        {"WRITE W FROM N", {}, {"DATA0007 W FROM N"}},
        {"WRITE LOST", {}, {"DATA0002 LOST", "DATA0007 LOST"}},
        {"WRITE G-REC FROM LOST", {}, {"DATA0002 LOST", "DATA0002 LOST"}},
    });
}

TEST(file_verbs, START_and_DELETE) {
    expect_relations(files, {
        {"START F KEY IS NOT LESS THAN F-KEY INVALID KEY CONTINUE",
         {{"F", none, "ST"}, {"F", "F-KEY", " K"}}},
        {"START F KEY >= F-KEY OF F-REC", {{"F", none, "ST"}, {"F", "F-KEY", " K"}}},
        {"START F INVALID KEY CONTINUE", {{"F", none, "ST"}}},
        {"START LOST KEY = F-KEY", {}, {"DATA0007 LOST"}},
        {"DELETE F RECORD INVALID KEY CONTINUE", {{"F", none, "DE"}}},
        {"DELETE FILE F", {}},
    });
}

TEST(file_verbs, SORT_and_MERGE) {
    const named_relation sort_key{"K1", none, "SO"};
    const named_relation merge_key{"K1", none, "MG"};
    // Each USING file is paired with the GIVING file, and S stands in for a side left to a
    // procedure. Pairs come first, then keys, then the procedure. An unknown USING file ends the
    // statement: F to S is kept, but G and the key are gone.
    expect_relations(files, {
        {"SORT S ON ASCENDING KEY K1 DESCENDING KEY K2 USING F G GIVING H",
         {{"F", "H", "SO"}, {"G", "H", "SO"}, sort_key, {"K2", none, "SO"}}},
        {"SORT S ASCENDING K1 OF S-REC WITH DUPLICATES IN ORDER USING F OUTPUT PROCEDURE IS P2 THRU P3",
         {{"F", "S", "SO"}, sort_key, {"PARA", "P2", "O1"}}},
        {"SORT S ON KEY K1 COLLATING SEQUENCE IS EBCDIC INPUT PROCEDURE P1 GIVING H",
         {{"S", "H", "SO"}, sort_key, {"PARA", "P1", "I1"}}},
        {"SORT S ON KEY K1 USING F LOST G", {{"F", "S", "SO"}}, {"DATA0007 LOST"}},
        {"SORT S ON KEY K1 USING F GIVING LOST", {}, {"DATA0007 LOST"}},
        {"SORT S INPUT PROCEDURE", {}, {"DATA0046 SORT S INPUT PROCEDURE"}},
        {"MERGE S ON DESCENDING KEY K1 USING F G GIVING H", {{"F", "H", "MG"}, {"G", "H", "MG"}, merge_key}},
        {"MERGE S ON KEY K1 USING F OUTPUT PROCEDURE IS P1",
         {{"F", "S", "MG"}, merge_key, {"PARA", "P1", "MG"}}},
        {"MERGE S ON KEY K1 GIVING H", {merge_key}},
    });
}
// clang-format on

TEST(file_verbs, the_DD_relations_of_OPEN_point_to_the_SELECT_entry) {
    const workspace work;
    work.add_program("MAIN", program_with(files, "OPEN I-O G"));
    analyse(work);
    std::vector<std::string> places;
    std::ranges::transform(relations_of_PARA(), std::back_inserter(places), place_of);
    EXPECT_THAT(places, ElementsAre("MAIN: OPEN I-O G.", "MAIN: SELECT G ASSIGN TO GDD.", "MAIN: OPEN I-O G.",
                                    "MAIN: SELECT G ASSIGN TO GDD."));
}

TEST(file_verbs, READ_takes_as_many_records_as_fit_into_a_statement) {
    std::string declarations =
        "ENVIRONMENT DIVISION.\nFILE-CONTROL.\n    SELECT F ASSIGN TO FDD.\nDATA DIVISION.\nFD  F.\n";
    // Names are padded to 30 characters, and each takes 36 with its qualifier: 176 records need
    // 6,336 and the 177th makes 6,372. With 200 declared, some are left over.
    for (int i = 1; i <= 200; ++i) {
        declarations += format("01  R%029d PIC X.\n", i);
    }
    const workspace work;
    work.add_program("MAIN", program_with(declarations, "READ F"));
    analyse(work);
    // "name IN F " has 36 characters, and the 177th record takes the list beyond 6,350.
    EXPECT_EQ(relations_of_PARA().back().to, format("R%029d", 177));
    EXPECT_THAT(read_messages("PAY/MAIN"), ElementsAre("DATA0056 F"));
}

}  // namespace
}  // namespace kur::test
