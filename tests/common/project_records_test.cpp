/*
 * Checks that parse_prg_record() splits at blanks and tabs, raises names to capitals and ignores a
 * third word, but refuses a line with a path or a nine-character name.
 */
#include "common/project_records.h"

#include <gmock/gmock.h>

namespace kur {
namespace {

TEST(parse_prg_record, takes_a_line_edited_by_hand_but_no_path_and_no_long_name) {
    EXPECT_THAT(parse_prg_record(" main\tinfile  PAY.MASTER"),
                testing::Optional(testing::FieldsAre("MAIN", "INFILE")));
    for (const char* line : {"../MAIN", "A\\MAIN", "C:MAIN", "..", "NINE56789", "MAIN NINE56789"}) {
        EXPECT_FALSE(parse_prg_record(line)) << line;
    }
}

}  // namespace
}  // namespace kur
