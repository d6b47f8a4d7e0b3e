/*
 * Checks how a path is cut into directory, base name and extension, and how a directory gets its
 * closing separator, with paths that use slashes, backslashes or both.
 */
#include "platform/dos/path.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(path, is_taken_apart_at_either_separator_and_at_periods_of_the_file_name_only) {
    // "pay.old.cbl" keeps "pay" up to its first period and ".cbl" from its last, so ".old" is in
    // neither part.
    const struct {
        const char *path, *directory, *base, *extension;
    } cases[] = {
        {R"(C:\SRC\PAY.CBL)", R"(C:\SRC\)", "PAY", ".CBL"},
        {R"(/home\src/pay.old.cbl)", R"(/home\src/)", "pay", ".cbl"},
        {"/src.v2/PAYROLL", "/src.v2/", "PAYROLL", ""},
        {"PAY.", "", "PAY", "."},
        {"/src/", "/src/", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(directory_part(expected.path), expected.directory);
        EXPECT_EQ(base_name(expected.path), expected.base);
        EXPECT_EQ(extension(expected.path), expected.extension);
    }
}

TEST(path, gets_the_separator_that_it_already_uses) {
    // A closing separator is not doubled, and a name without a separator gets a slash.
    const std::pair<const char*, const char*> cases[] = {
        {R"(C:\WORK)", R"(C:\WORK\)"},
        {R"(C:\)", R"(C:\)"},
        {"/work", "/work/"},
        {"/", "/"},
        {"work", "work/"},
    };
    for (const auto& [directory, expected] : cases) {
        EXPECT_EQ(add_backslash(directory), expected);
    }
}

}  // namespace
}  // namespace dos
