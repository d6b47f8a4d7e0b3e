// The element and procedure files, as an early stop leaves them in the temporary directory.
#include <numeric>

#include "parser/walk/expander.h"
#include "tests/parser/view_text.h"
#include "tests/support/scripted_console.h"

namespace kur::test {
namespace {

using namespace std::string_literals;

// One expected element, as the numbers behind its name in the .mst and .inx files. A parent of 0
// means none; otherwise it is the position in the list below, counted from 1.
struct record_fields {
    std::string name;
    int parent;  // its number
    int elementary_length;
    int group_length;
    int offset;
    char is_group;
    char level;
    char mark;
};

// SetUp stops the expander while LAST is being traced, because a finished run would delete the
// directory that these tests read. MAIN is then still open, SUB is done, and `directory` names the
// one temporary directory left behind.
class work_files_test : public testing::Test {
protected:
    // The user quits when MAIN has called LAST, whose procedures are the first to be traced.
    void SetUp() override {
        work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    SELECT F ASSIGN TO DD1.
DATA DIVISION.
WORKING-STORAGE SECTION.
01 REC.
   05 T OCCURS 3 INDEXED BY I.
      10 A PIC XX.
      10 PIC 9(5) COMP-3 OCCURS 2.
   05 B REDEFINES T.
      10 B1 PIC X(4).
         88 B1-ON VALUE 'ABCD'.
66 R RENAMES B1.
01 VIEW REDEFINES REC PIC X(24).
77 N PIC 9(4).
   88 N-ON VALUE 1.
PROCEDURE DIVISION.
S SECTION.
    CALL 'SUB'.
P.  PERFORM S THRU P.
    CALL 'LAST'.
    GOBACK.
    GOBACK.)");
        work.add_program("SUB", "PROCEDURE DIVISION.");
        work.add_program("LAST", "PROCEDURE DIVISION.\nQ.  GO TO Q.");
        run_kurprep(work.new_project());
        write_parameters(work.parse_one("MAIN"));
        console.keys = "Y";
        console.keys_after = "TRACING PROCEDURES";
        ASSERT_EQ(parser::expander_main(console), 255);
        directory = temporary_directories().at(0);
    }

    std::string contents(const std::string& extension) const {
        return read_file(directory + "/MAIN" + extension);
    }

    const workspace work;
    scripted_console console;
    std::string directory;
};

TEST_F(work_files_test, hold_the_elements_in_source_order_and_by_name) {
    // REC has 24 bytes: T occurs three times, each with two bytes for A and twice three for the
    // five packed digits. FILLER stands for the item without a name, and its offset of 2 is the
    // length of A before it.
    const record_fields elements[] = {
        {"DD1", 0, 0, 0, 0, 0, 0, 0},     {"F", 0, 0, 0, 0, 0, 0, 0},     {"REC", 0, 0, 24, 0, 1, 1, 0},
        {"T", 3, 0, 24, 0, 1, 5, 0},      {"I", 0, 0, 0, 0, 0, 0, 0},     {"A", 4, 2, 0, 0, 0, 10, 0},
        {"FILLER", 4, 3, 0, 2, 0, 10, 0}, {"B", 3, 0, 4, 0, 1, 5, 127},   {"B1", 8, 4, 0, 0, 0, 10, 1},
        {"B1-ON", 9, 0, 0, 0, 0, 88, 1},  {"R", 0, 4, 0, 0, 0, 66, 1},    {"VIEW", 0, 24, 0, 0, 0, 1, 1},
        {"N", 0, 0, 0, 0, 0, 77, 0},      {"N-ON", 0, 0, 0, 0, 0, 88, 0},
    };
    const std::string header = "KUR  " + work.path("src/MAIN.CBL") + " header record ";
    // The header goes on for 29 bytes behind this text, which the test skips without comparing
    // them. Its length varies with the path of the workspace.
    const int header_length = static_cast<int>(header.size()) + 29;
    // Byte position of a record in .mst, at 66 bytes a record. REC is number 3 and so starts at
    // header_length + 132, which is also what T and B hold as their parent; no parent gives -1.
    const auto position = [&](int number) { return number == 0 ? -1 : header_length + 66 * (number - 1); };

    lines records;
    for (const record_fields& item : elements) {
        const int number = static_cast<int>(records.size()) + 1;
        // The name is filled up to 32 bytes and followed by its length. Both positions refer to
        // .mst, also in the sorted .inx, so the two files can hold identical records.
        records.push_back(padded(item.name, 32) + static_cast<char>(item.name.size()) + '\0' +
                          integer_bytes(position(number)) + format("%06d", number) + "\0\0"s +
                          integer_bytes(position(item.parent)) + integer_bytes(item.elementary_length) +
                          integer_bytes(item.group_length) + integer_bytes(item.offset) + item.is_group +
                          item.level + item.mark + '\0');
    }
    // Captures by reference, so the second call joins the records in their sorted order.
    const auto joined = [&] { return std::accumulate(records.begin(), records.end(), ""s); };

    EXPECT_THAT(contents(".mst"), testing::StartsWith(header));
    EXPECT_EQ(contents(".mst").substr(static_cast<std::size_t>(header_length)), joined());
    // Each record begins with its name and the names are all different, so comparing whole records
    // sorts by name.
    std::ranges::sort(records);
    EXPECT_EQ(contents(".inx"), joined());
    // Each entry gives the last name of a block of ten .inx records and the byte where that block
    // starts. N-ON is the tenth of the 14 sorted names and closes the block at 0; VIEW is the last
    // and closes the block at 10 x 66 = 660.
    EXPECT_EQ(contents(".ifi"), "N-ON" + std::string(28, '\0') + integer_bytes(0) + "VIEW" +
                                    std::string(28, '\0') + integer_bytes(660));
    EXPECT_THAT(console.screen, testing::HasSubstr("EXPANDER -- WORKING ELEMENT INDEX\n.\n"));
}

TEST_F(work_files_test, hold_the_procedures_of_the_programs_that_are_not_finished) {
    const auto record = [](const char* name, const char* second, int number, int line) {
        return padded(name, 32) + padded(second, 32) + integer_bytes(number) + integer_bytes(line);
    };
    EXPECT_EQ(contents(".f1"), record("S", "S", 16, 19) + record("P", "S", 20, 25));
    // PERFORM S THRU P gives the pair S and P, with the same two numbers that P has in .f1.
    EXPECT_EQ(contents(".f2"), record("S", "P", 20, 25) + "P1\0\0"s);
    // Only MAIN has .f1 and .f2 files at this point; SUB and LAST leave just their three element
    // files.
    EXPECT_EQ(names_in(directory),
              (lines{"LAST.ifi", "LAST.inx", "LAST.mst", "MAIN.f1", "MAIN.f2", "MAIN.ifi", "MAIN.inx",
                     "MAIN.mst", "SUB.ifi", "SUB.inx", "SUB.mst"}));
}

}  // namespace
}  // namespace kur::test
