/*
 * Tests how the programs name, create, find and close their files. The tests that need a run take
 * a `logged_run`, whose console and messages show what was reported.
 */
#include "common/run_files.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/common/logged_run.h"

namespace kur::test {
namespace {

using testing::MatchesRegex;

TEST(build_file_path, puts_the_base_name_into_the_directory) {
    // The dot in `SRC.V2` belongs to a directory, so only `.CBL` may give way to the new
    // extension.
    EXPECT_EQ(build_file_path(R"(C:\WORK\kur01234)", R"(C:\SRC.V2\PAY.CBL)", ".mst"),
              R"(C:\WORK\kur01234\PAY.mst)");
}

TEST(make_temp_directory, gives_another_directory_each_time) {
    logged_run test;
    std::set<std::string> made;
    for (int count = 0; count < 5; ++count) {
        const std::string path = make_temp_directory(test.run, "srt").path;
        EXPECT_THAT(path, MatchesRegex(test.work.path("srt[0-9]{5}/")));
        EXPECT_TRUE(std::filesystem::is_directory(path));
        // `second` is false when the path was made before, which catches a repeated name.
        EXPECT_TRUE(made.insert(path).second);
    }
}

TEST(find_programs, names_each_file_that_it_passes_over) {
    logged_run test;
    write_file("src/short.cbl", "");
    write_file("src/much-too-long.cbl", "");
    EXPECT_EQ(find_programs(test.run, "src/*.CBL").names, texts{"SHORT.CBL"});
    EXPECT_THAT(test.console.screen, testing::HasSubstr("much-too-long.cbl"));
}

TEST(open_file, makes_a_write_that_fails_at_close_stop_the_run) {
    logged_run test;
    dos::file full =
        open_file(test.run, "/dev/full", dos::access::create, file_problem::cannot_create, "*.exp");
    // The few bytes are only buffered here, so the full device is not noticed before `close`.
    full.write("line\n");
    EXPECT_EQ(test.exit_code_of([&] { full.close(); }), 1);
    EXPECT_EQ(test.messages(), texts{"FILE0003 *.exp"});
}

}  // namespace
}  // namespace kur::test
