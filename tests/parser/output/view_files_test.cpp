/*
 * Checks the exact text of the log (`.kur`), element (`.dat`) and relation (`.prc`) files, without
 * parsing a program. The fixture opens the outputs under the base name V, a test writes records
 * directly to them, and `written` closes them and returns one file's text.
 */
#include "parser/output/view_files.h"

#include "tests/parser/view_text.h"
#include "tests/support/scripted_console.h"

namespace kur::test {
namespace {

using namespace parser;

class view_files_test : public testing::Test {
protected:
    view_files_test() {
        run.current_program_id = "MAIN";
        open_outputs(run, "V", dos::access::create);
    }

    // Closing comes first so that the whole text is in the file when it is read. A test therefore
    // writes all its lines before it calls this.
    std::string written(const std::string& extension) {
        close_outputs(run);
        return read_file("V" + extension);
    }

    const scratch_directory scratch;
    scripted_console console;
    // Holds on to `console`, so it has to be declared after it.
    parser_run run{console};
};

TEST_F(view_files_test, begin_the_log_with_its_path_and_the_time) {
    EXPECT_THAT(written(".kur"), testing::MatchesRegex(
                                     "KUR  V\\.kur {19}header record [A-Z][a-z]{2} [A-Z][a-z]{2} [0-3][0-9], "
                                     "[0-9]{4}  (0[0-9]|1[0-2]):[0-5][0-9]:[0-6][0-9] [AP]M\n"));
}

TEST_F(view_files_test, hold_an_element_in_eight_fields) {
    using enum element_type;
    const std::string long_name(32, 'N');
    // In the file fields, the directory goes, the extension with its dot turns into blanks, and
    // the result is cut at eight characters: PAYROLL.CBL becomes PAYROLL and one blank, A.CBL
    // becomes A and four. A copy path without a file name, or with one that starts with a digit,
    // leaves the field empty. A last number of 999,999 is written as 0, while 999,998 stays.
    for (const dat_rec& item : {dat_rec{1, "A", 7, "C:\\SRC\\PAYROLL.CBL", "C:\\CPY\\", data, 12},
                                {22, "PAY CALC", 0, "/a.b/PAYROLL1.CBL", "/cpy/CUSTREC.cpy", entry, 999'998},
                                {1'234'567, long_name, 1'234'567, "/src/PAY", "/cpy/X.C", procedure, 999'999},
                                {3, "A\"B", 8, "/src/A.CBL", "", called_program, 0},
                                {4, "", 8, "/src/A.CBL", "/cpy/1ST.CPY", called_program, -3}}) {
        write_dat_line(run, item);
    }
    EXPECT_EQ(written(".dat"), R"("000001","A","MAIN","000007","PAYROLL ",," ","12"
"000022","PAY","MAIN","000000","PAYROLL1","CUSTREC ","E","999998"
"1234567","NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN","MAIN","1234567","PAY","X  ","P","0"
"000003","A'B","MAIN","000008","A    ",,"C","0"
"000004",,"MAIN","000008","A    ",,"C","-3"
)");
}

TEST_F(view_files_test, hold_a_relation_unless_a_number_begins_with_nine) {
    // The nine counts as the first of six padded digits: 9 is written as 000009 and stays, 900,000
    // and 999,999 drop the line, and 1,000,000 is kept with seven digits.
    for (const prc_rec& link : {prc_rec{no_element, 9, "PAY", 7, relation_code::move},
                                {900'000, 1, "PAY", 7, relation_code::move},
                                {1, 999'999, "PAY", 7, relation_code::move},
                                {899'999, 1'000'000, "", 1'234'567, relation_code::none}}) {
        write_prc_line(run, link);
    }
    EXPECT_EQ(written(".prc"), R"("000000","000009","PAY","000007"," M"
"899999","1000000",,"1234567",
)");
}

}  // namespace
}  // namespace kur::test
