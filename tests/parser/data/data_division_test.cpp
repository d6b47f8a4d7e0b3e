/*
 * Runs small COBOL programs through the analysis and compares the elements, relations and messages
 * it leaves in the view files. The programs cover SELECT entries with their files and records,
 * faulty SELECT entries, and SQL cursors and synonyms. Each test has a workspace of its own, which
 * must exist before the analysis writes to it.
 */
#include "tests/parser/view_text.h"

namespace kur::test {
namespace {

TEST(data_division, gives_each_file_its_DD_name_and_records) {
    const workspace work;
    work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
INPUT-OUTPUT SECTION.
FILE-CONTROL.
    SELECT OPTIONAL PAY-FILE ASSIGN TO UT-S-PAYIN.
    SELECT SORT-FILE ASSIGN TO 'SORTWK'.
DATA DIVISION.
FILE SECTION.
FD PAY-FILE RECORDING MODE F.
01 HEAD PIC X.
1  BODY.
   05 AMOUNT PIC 9.
FD NOT-SELECTED.
01 STRAY. 05 STRAY-1 PIC X.
SD SORT-FILE.
01. 05 SORT-KEY PIC X.
WORKING-STORAGE SECTION.
01 WORK PIC X.
PROCEDURE DIVISION.
    MOVE SORT-KEY OF SORT-FILE TO WORK.)");
    analyse(work);
    // The DD name is the last part of UT-S-PAYIN and comes before its file. NOT-SELECTED makes no
    // element, so STRAY belongs to no file, and the nameless 01 becomes FILLER.
    EXPECT_EQ(element_names(), (lines{"PAYIN", "PAY-FILE", "SORTWK", "SORT-FILE", "HEAD", "BODY", "AMOUNT",
                                      "STRAY", "STRAY-1", "FILLER", "SORT-KEY", "WORK", "MAIN"}));
    EXPECT_EQ(relations({"CH", " M"}),
              (lines{"CH HEAD PAY-FILE", "CH BODY PAY-FILE", "CH - HEAD", "CH AMOUNT BODY",
                     "CH STRAY-1 STRAY", "CH FILLER SORT-FILE", "CH SORT-KEY FILLER", " M SORT-KEY WORK"}));
    EXPECT_EQ(read_messages(MAIN), lines{});
}

TEST(data_division, reports_faulty_select_entries) {
    const workspace work;
    work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
FILE-CONTROL.
    SELECT F1.
    SELECT F2 ASSIGN TO 2ND.
    SELECT F3 ASSIGN 'DD3' RECORD KEY IS.
    SELECT F4 ASSIGN 'DD3' RECORD KEY K ALTERNATE RECORD KEY.
    SELECT F5 ASSIGN 'DD3' RECORD KEY K ALTERNATE RECORD KEY L.
    SELECT F6 ASSIGN DD3 RECORD KEY IS.
PROCEDURE DIVISION.)");
    analyse(work);
    // A DD name of the project file counts only when it begins with a letter.
    EXPECT_EQ(read_messages(MAIN),
              (lines{"DATA0065 SELECT F1", "DATA0006 SELECT F2 ASSIGN TO 2ND",
                     "DATA0065 SELECT F3 ASSIGN \"1 RECORD KEY IS",
                     "DATA0065 SELECT F4 ASSIGN \"1 RECORD KEY K ALTERNATE RECORD KEY"}));
    // F1 has no ASSIGN and leaves no element, while F2, F3 and F4 are kept despite their messages.
    // DD3 appears once for each SELECT that names it.
    EXPECT_EQ(element_names(),
              (lines{"2ND", "F2", "DD3", "F3", "DD3", "F4", "DD3", "F5", "DD3", "F6", "MAIN"}));
}

TEST(data_division, takes_cursors_and_synonyms) {
    const workspace work;
    analyse_storage(work, R"(
    EXEC SQL BEGIN DECLARE SECTION END-EXEC.
    EXEC SQL DECLARE C1 CURSOR FOR SELECT A FROM T1 END-EXEC.
    EXEC SQL CREATE SYNONYM S1 FOR T1 END-EXEC.)");
    EXPECT_EQ(element_names(), (lines{"C1", "T1", "S1", "MAIN"}));
    EXPECT_EQ(placed_relations({"CT", "SY"}), (lines{"CT T1 C1 MAIN:6", "SY T1 S1 MAIN:7"}));
}

}  // namespace
}  // namespace kur::test
