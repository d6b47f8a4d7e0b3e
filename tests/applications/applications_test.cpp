// Whole applications through both programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/child_process.h"

namespace kur::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Makes one string of each relation, such as `AMOUNT TOTAL [ +]`. Blanks inside the code are kept,
// so expected strings must have them too.
std::vector<std::string> relations_by_name(const std::string& prefix) {
    std::vector<std::string> found;
    for (const relation& each : read_relations(prefix)) {
        found.push_back(each.from + " " + each.to + " [" + each.code + "]");
    }
    return found;
}

TEST(applications, the_example_is_analysed_without_a_message) {
    const workspace work;
    std::filesystem::copy(KUR_SOURCE_DIR "/examples/cobol", "src");
    std::filesystem::copy(KUR_SOURCE_DIR "/examples/copy", "cpy");
    // `kurexp` works on the project that `kurprep` has just made, so a failure of either ends the
    // test before any results are read.
    ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    ASSERT_EQ(run_program("kurexp", work.parse_all()).exit_code, 0);

    // The relations of PAYROLL join end to end and follow one value from TAX-DUE through AMT-NET
    // and PAY-NET to REGISTER-FILE and REGOUT. They are checked as a subset, so the example may
    // grow further relations without breaking the test.
    const std::pair<std::string, std::vector<std::string>> chains[] = {
        {"PAY/PAYROLL",
         {"TAX-DUE AMT-TAX [ ~]", "AMT-TAX AMT-NET [ -]", "AMT-NET PAY-NET [G~]", "PAY-NET DETAIL-NET [ M]",
          "DETAIL-NET REGISTER-FILE [GW]", "REGISTER-FILE REGOUT [OP]"}},
        {"PAY/PAYINQ", {"- REQUEST-ID [ K]", "- EMP-RATE [GR]", "ANSWER-NET - [GW]"}},
        {"PAY/PAYRAISE", {"STAFF RATES [CT]", "RATES EMP-RATE [ R]", "NEW-RATE STAFF [ W]"}},
        {"PAY/TIMEEXT", {"DLI-IO-AREA SHEET-SEGMENT [ ~]", "SHEET-HOURS TIME-HOURS [GM]"}},
    };
    // The project has messages of its own, apart from those of the single programs.
    EXPECT_THAT(read_messages("PAY/PAY"), IsEmpty());
    for (const auto& [view, expected] : chains) {
        EXPECT_THAT(read_messages(view), IsEmpty()) << view;
        EXPECT_THAT(relations_by_name(view), IsSupersetOf(expected)) << view;
    }
}

TEST(applications, code_as_it_comes_from_a_repository) {
    const workspace work;
    // Each oddity is there on purpose: a comment line of 127 characters, lower case, a program
    // name on the line after its keyword, periods on lines of their own, tabs, and text from
    // column 73 on, which is not part of the code in fixed format.
    const std::string lines[] = {
        "000100*" + std::string(120, '*'),
        "000200 identification division.                                         ORDERS01",
        "000300 program-id.",
        "000400     orders.",
        "000500 data division.",
        "000600 working-storage section.",
        "000700     exec sql include sqlca end-exec",
        "000800     .",
        "000900 01  order-line.",
        "001000     copy ordline.",
        "001100 01  total\tpicture is 9(7)",
        "001200     .",
        "001300 procedure division.",
        "001400 add-up",
        "001500     .",
        "001600     \tadd amount to total                                         ORDERS01 and beyond",
        "001700     call 'ceedate' using total",
        "001800     .",
    };
    std::string source;
    for (const std::string& line : lines) {
        source += line + "\r\n";
    }
    // The last line has no line end, and must be read all the same.
    write_file("src/orders.cbl", source + "001900     goback.");
    // The copybook closes with 1A, the end-of-file character of DOS, which must not turn into
    // source text.
    write_file("cpy/ordline.cpy",
               "           05 item picture is x(5)xx.\r\n           05 amount pic 99.\r\n\x1A");
    ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    ASSERT_EQ(run_program("kurexp", work.parse_all()).exit_code, 0);

    std::vector<std::string> elements;
    for (const element& each : read_elements("PAY/ORDERS")) {
        elements.push_back(each.name + " " + std::to_string(each.offset));
    }
    // `x(5)xx` is 5 + 2 = 7 characters, so AMOUNT starts at offset 7 behind ITEM. TOTAL is a level
    // 01 item and starts at 0 again.
    EXPECT_THAT(elements, ElementsAre("ORDER-LINE 0", "ORDLINE 0", "ITEM 0", "AMOUNT 7", "TOTAL 0",
                                      "ORDERS 0", "ADD-UP 0", "_ADD-UP 0", "CEEDATE 0"));
    EXPECT_THAT(relations_by_name("PAY/ORDERS"),
                IsSupersetOf({"AMOUNT TOTAL [ +]", "ADD-UP TOTAL [FO]", "CEEDATE TOTAL [ZZ]"}));
    EXPECT_THAT(read_messages("PAY/ORDERS"), ElementsAre("FILE0001 SQLCA.cpy", "DATA0025 tab characters",
                                                         "DATA0025 tab characters", "FILE0001 CEEDATE.CBL"));
}

TEST(applications, a_copybook_can_have_its_called_name_replaced) {
    // The same replacement is written once as pseudo-text and once as literals, the latter with
    // different quotes on its two sides.
    for (const std::string replacing : {"=='SUBA'== BY =='SUBB'==", "'SUBA' BY \"SUBB\""}) {
        SCOPED_TRACE(replacing);
        const workspace work;
        work.add_program("MAIN", R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01 W1 PIC X.
PROCEDURE DIVISION.
    COPY CALLCB REPLACING )" + replacing +
                                     R"(.
    GOBACK.)");
        work.add_copybook("CALLCB", "CALL 'SUBA' USING W1.");
        // Both programs exist and differ only in name, so the replacement alone decides which one
        // is called.
        for (const std::string called : {"SUBA", "SUBB"}) {
            work.add_program(called, R"(
DATA DIVISION.
LINKAGE SECTION.
01 L1 PIC X.
PROCEDURE DIVISION USING L1.
    GOBACK.)");
        }
        ASSERT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
        // MAIN calls SUBB, which therefore gets no line. Nothing calls SUBA, so it is a main
        // program itself. Neither has files, hence the blank DD names.
        EXPECT_EQ(read_file("PAY/PAY.prg"), "MAIN              \nSUBA              \n");
        ASSERT_EQ(run_program("kurexp", work.parse_all()).exit_code, 0);
        // L1 is the parameter in both subprograms, so this shows that the call was followed into
        // one of them; the check of `PAY.prg` above shows which.
        EXPECT_THAT(relations_by_name("PAY/MAIN"), IsSupersetOf({"L1 W1 [ ~]"}));
        EXPECT_THAT(read_messages("PAY/MAIN"), IsEmpty());
    }
}

}  // namespace
}  // namespace kur::test
