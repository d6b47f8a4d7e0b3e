/*
 * Fixes the bytes of an entry point record and the freedom allowed in a project line that was
 * typed by hand.
 */
#include "common/project_records.h"

#include <gtest/gtest.h>

namespace kur::test {
namespace {

using namespace std::string_literals;

TEST(project_records, an_entry_point_ends_each_name_with_a_nul) {
    // The `s` suffix keeps the embedded NULs; a plain literal would end at the first one. Both
    // names take nine bytes, 18 in all.
    const std::string bytes = "EIGHTLEN\0A\0       "s;
    EXPECT_EQ(encode_eps_rec({"EIGHTLEN", "A"}), bytes);
    EXPECT_EQ(decode_eps_rec(bytes).entry_name, "EIGHTLEN");
    EXPECT_EQ(decode_eps_rec(bytes).program, "A");
}

TEST(project_records, a_project_line_may_be_edited_by_hand) {
    // The limits are tried from both sides: a third field of 44 characters passes and one of 45
    // does not, and a line of 78 characters passes where one of 79 fails.
    const struct {
        std::string line;
        std::string fields;
    } cases[] = {
        {"PAYROLL           ", "PAYROLL/"},
        {"EIGHTLEN EIGHTDDS ", "EIGHTLEN/EIGHTDDS"},
        {" \tpay\t staff", "PAY/STAFF"},
        {"PAY STAFF " + std::string(44, 'D') + " A REMARK", "PAY/STAFF"},
        {"PAY" + std::string(75, ' '), "PAY/"},
        {"PAY" + std::string(76, ' '), "invalid"},
        {"NINE-LONG", "invalid"},
        {"PAY NINE-LONG", "invalid"},
        {"PAY STAFF " + std::string(45, 'D'), "invalid"},
        {"../PAY", "invalid"},
        {"..\\PAY", "invalid"},
    };
    for (const auto& [line, fields] : cases) {
        const auto record = parse_prg_record(line);
        EXPECT_EQ(record ? record->program + '/' + record->DD_name : "invalid", fields) << line;
    }
}

}  // namespace
}  // namespace kur::test
