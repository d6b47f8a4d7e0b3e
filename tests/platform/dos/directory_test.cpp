/*
 * Checks how DOS paths and patterns are mapped to a file system that tells upper from lower case.
 * native_path finds the real spelling of a path from directory listings that it keeps, so the
 * tests also cover how creating, renaming and deleting through this library keeps those listings
 * right. The find_files tests cover the patterns and which names count as 8.3 names.
 */
#include "platform/dos/directory.h"

#include <gmock/gmock.h>

#include "platform/dos/file.h"
#include "tests/support/scratch_directory.h"

namespace dos {
namespace {

using namespace kur::test;
using testing::ElementsAre;
using testing::IsEmpty;

// Relies on write_file to make the directories in a path.
void touch(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        write_file(path, "");
    }
}

TEST(native_path, matches_every_name_without_regard_to_case_and_an_exact_one_first) {
    const scratch_directory scratch;
    touch({"Lib/Cpy/custrec.cpy", "Lib/TWIN", "Lib/twin"});
    // Drive letters go and backslashes become slashes. lib/Twin matches neither file exactly and
    // gets TWIN, which sorts before twin. Where nothing matches, the rest of the path stays as
    // given, as in Lib/None/X.
    const std::pair<const char*, const char*> cases[] = {
        {R"(C:LIB\CPY\CUSTREC.CPY)", "Lib/Cpy/custrec.cpy"},
        {"lib/twin", "Lib/twin"},
        {"lib/TWIN", "Lib/TWIN"},
        {"lib/Twin", "Lib/TWIN"},
        {"LIB/New.Txt", "Lib/New.Txt"},
        {"LIB/None/X", "Lib/None/X"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(native_path(path), expected);
    }
    EXPECT_EQ(native_path("d:" + scratch.path("LIB/cpy")), scratch.path("Lib/Cpy"));
}

TEST(native_path, lists_a_directory_only_once) {
    const scratch_directory scratch;
    touch({"lib/old"});
    EXPECT_EQ(native_path("lib/OLD"), "lib/old");
    std::filesystem::rename("lib/old", "lib/new");
    // The rename went past the library, so the kept listing still lacks lib/new and the name comes
    // back as given.
    EXPECT_EQ(native_path("lib/NEW"), "lib/NEW");
    forget_directories();
    EXPECT_EQ(native_path("lib/NEW"), "lib/new");
}

TEST(native_path, knows_what_the_process_itself_made_and_deleted) {
    const scratch_directory scratch;
    const auto create = [](const char* path) { EXPECT_FALSE(file{}.open(path, access::create, {})) << path; };
    // Looks WORK up before it exists, so the steps below must correct what is already known about
    // it.
    EXPECT_EQ(native_path("WORK/A"), "WORK/A");

    EXPECT_FALSE(make_directory("work\\"));
    create("WORK/a.wrk");
    create("work/b.wrk");
    // Opens the existing b.wrk; a second file would show up in the listing below.
    create("Work/B.WRK");
    EXPECT_THAT(names_in("work"), ElementsAre("a.wrk", "b.wrk"));

    EXPECT_FALSE(delete_file("work/A.WRK"));
    // The deleted a.wrk must be forgotten, or its old spelling would be used for the new file.
    create("WORK/A.wrk");
    EXPECT_FALSE(replace_file("WORK/B.WRK", "work/c.wrk"));
    EXPECT_THAT(names_in("work"), ElementsAre("A.wrk", "c.wrk"));

    EXPECT_FALSE(delete_file("WORK/a.WRK"));
    EXPECT_FALSE(delete_file("WORK/C.WRK"));
    EXPECT_FALSE(remove_directory("WORK/"));
    EXPECT_THAT(names_in("."), IsEmpty());
}

TEST(make_directory, tells_an_existing_directory_from_a_file_in_the_way) {
    const scratch_directory scratch;
    touch({"pay/file"});
    // The two errors let a caller accept a directory that is already there and still notice a file
    // in its place.
    EXPECT_EQ(make_directory("PAY"), std::errc::file_exists);
    EXPECT_EQ(make_directory("PAY/FILE"), std::errc::not_a_directory);
}

TEST(find_files, gives_regular_files_in_upper_case_and_ascending_order) {
    const scratch_directory scratch;
    touch({"src/b.cbl", "src/C.CBL", "src/a1.Cbl", "src/plain", "src/D.CB", "src/dir.cbl/inside.cbl"});
    // A pattern ending in .* also takes names without an extension, while one without a dot takes
    // nothing else. A question mark at the end may stand for no character, so D.CB matches, but A1
    // is too long for a single one. The directory dir.cbl is left out.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"SRC\\*.CBL", {"A1.CBL", "B.CBL", "C.CBL"}},
        {"src/*.*", {"A1.CBL", "B.CBL", "C.CBL", "D.CB", "PLAIN"}},
        {"src/*", {"PLAIN"}},
        {"src/?.cb?", {"B.CBL", "C.CBL", "D.CB"}},
        {"src/*.COB", {}},
        {"none/*.*", {}},
    };
    for (const auto& [pattern, expected] : cases) {
        const search_result found = find_files(pattern);
        EXPECT_EQ(found.names, expected) << pattern;
        // A pattern without matches and a missing directory give the same error.
        EXPECT_EQ(found.error == std::errc::no_such_file_or_directory, expected.empty()) << pattern;
    }
}

TEST(find_files, passes_over_files_without_an_8_3_name_of_their_own) {
    const scratch_directory scratch;
    // NINE56789 has nine characters, two names have a blank or a second dot, and twin.cbl would
    // have the same upper-case name as TWIN.CBL. The .txt file is no 8.3 name either, but it does
    // not match the pattern and so is not reported.
    touch(
        {"EIGHT678.CBL", "NINE56789.CBL", "A B.CBL", "A.B.CBL", "TWIN.CBL", "twin.cbl", "another-kind.txt"});
    const search_result found = find_files("*.CBL");
    EXPECT_THAT(found.names, ElementsAre("EIGHT678.CBL", "TWIN.CBL"));
    EXPECT_THAT(found.passed_over, ElementsAre("A B.CBL", "A.B.CBL", "NINE56789.CBL", "twin.cbl"));
}

}  // namespace
}  // namespace dos
