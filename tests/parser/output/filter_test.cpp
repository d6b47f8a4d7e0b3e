/*
 * Checks how the terms in `kurfiltr.fil` select items for the `.dte` file, and how bad lines in
 * that file are reported. The fixture sets up two programs and runs kurprep once. Each call of
 * `filter_by` then replaces the filter file and parses MAIN again, after which `matches` reads
 * what that run listed.
 */
#include "tests/parser/view_text.h"

namespace kur::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class filter_test : public testing::Test {
protected:
    filter_test() {
        // CUST also occurs in a file name, a literal, a level 77 item with its condition name, and
        // a paragraph name, none of which may be listed.
        work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    SELECT CUST-FILE ASSIGN TO CUSTIN.
DATA DIVISION.
WORKING-STORAGE SECTION.
01 CUSTOMER.
   05 CUST-NAME PIC X(8) VALUE 'CUST01'.
      88 CUST-UNNAMED VALUE SPACE.
   05 FILLER PIC X OCCURS 2 INDEXED BY CUST-IX.
   05 AMOUNT PIC 9.
66 OLD-CUST-NO RENAMES AMOUNT.
77 CUST-COUNT PIC 9.
   88 CUST-NONE VALUE 0.
PROCEDURE DIVISION.
CUST-PARAGRAPH.
    CALL 'SUB'.)");
        work.add_program("SUB", "DATA DIVISION.\n01 CUST-NAME PIC X.\nPROCEDURE DIVISION.");
        run_kurprep(work.new_project());
    }

    run_result filter_by(const std::string& terms) const {
        write_file(path, terms);
        return run_kurexp(work.parse_one("MAIN"));
    }

    static lines matches() { return lines_of(read_file(MAIN + ".dte")); }

    const workspace work;
    // Must follow `work`, whose `path` initialises it.
    const std::string path = work.path("PAY/kurfiltr.fil");
};

TEST_F(filter_test, lists_the_items_of_records_that_contain_a_term) {
    analyse(work);
    EXPECT_EQ(matches(), lines{});

    // The first filter has just a comment line and blank lines, so nothing matches. In the second,
    // CUST-UNNAMED contains both CUST- and NAME but is listed once, and FILLER is not listed
    // despite FILL. The third starts with a term of exactly 30 characters, which is accepted.
    const std::pair<std::string, lines> filters[] = {
        {"* CUST\n\n \t\n", {}},
        {" \t cust-\r\nNAME\nFILL\n", {"CUST-NAME", "CUST-UNNAMED", "CUST-IX", "OLD-CUST-NO", "CUST-NAME"}},
        {std::string(30, 'Z') + "\r\nTOMER\nCUSTIN\nCUST01\nAMOUNT", {"CUSTOMER", "AMOUNT"}},
    };
    for (const auto& [terms, expected] : filters) {
        EXPECT_THAT(filter_by(terms).screen, Not(HasSubstr(path)));
        EXPECT_EQ(matches(), expected) << terms;
    }
}

TEST_F(filter_test, keeps_the_first_word_of_a_line) {
    EXPECT_THAT(filter_by("  amount CUST\nTOMER\n").screen,
                HasSubstr("\nOnly one filter per line in the " + path +
                          " file, any filters following the first filter are ignored. \namount CUST\n\n"));
    // CUST-NAME would be listed too if the second word, CUST, were kept.
    EXPECT_EQ(matches(), (lines{"CUSTOMER", "AMOUNT"}));
}

TEST_F(filter_test, keeps_as_many_terms_as_fit) {
    std::string terms;
    for (int i = 0; i < 32; ++i) {
        terms.append(29, 'Z').append("\n");
    }
    // Room is measured in characters, not in terms: after 32 terms of 29 characters, the eight of
    // CUSTOMER still fit, but the nine of CUST-NAME below do not.
    EXPECT_THAT(filter_by(terms + "CUSTOMER\na\nnever*read\n").screen,
                HasSubstr("\nToo many filters in the " + path +
                          " file. This filter and all filters following this filter are ignored. \nA\n"));
    EXPECT_EQ(matches(), lines{"CUSTOMER"});

    filter_by(terms + "CUST-NAME\n");
    EXPECT_EQ(matches(), lines{});
}

TEST_F(filter_test, stops_at_a_line_that_is_no_term_or_too_long) {
    run_result result = filter_by(" AB_C\n");
    EXPECT_EQ(result.exit_code, 255);
    EXPECT_THAT(result.screen,
                HasSubstr(path + " must be an ASCII text file with only one term per record:\t\nAB_C\n\n"));
    EXPECT_THAT(result.screen, testing::EndsWith(" files closed\n"));

    // The length is checked even on a line that starts with an asterisk, and the message shows its
    // first 31 characters.
    result = filter_by(std::string(40, '*') + '\n');
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(result.screen, HasSubstr(path + " maximum record size exceeded, 30 bytes per record:\t\n" +
                                         std::string(31, '*') + '\n'));
    EXPECT_FALSE(std::filesystem::exists(MAIN + ".kur"));
}

}  // namespace
}  // namespace kur::test
