/*
 * Checks the writer of the restart record against real files, with `/dev/full` serving as a disk
 * that takes no more. Where a run is needed, a fresh `logged_run` supplies it and shows its screen
 * and exit code.
 */
#include "common/restart_file.h"

#include "tests/common/logged_run.h"

namespace kur::test {
namespace {

std::string as_it_is(const std::string& DOS_text) {
    return DOS_text;
}

TEST(restart_file, is_overwritten_without_being_emptied_first) {
    logged_run test;
    write_file("PAY.rs1", "earlier record");
    dos::file file;
    write_restart_file(test.run, file, "PAY.rs1", "first", as_it_is);
    write_restart_file(test.run, file, "PAY.rs1", "another", as_it_is);
    // The first write leaves `firster record`, and the second puts seven letters over the first
    // seven of that; emptying the file would leave just `another`.
    EXPECT_EQ(read_file("PAY.rs1"), "another record");
}

TEST(restart_file, is_deleted_when_it_cannot_be_written) {
    logged_run test;
    std::filesystem::create_symlink("/dev/full", "PAY.rs1");
    dos::file file;
    EXPECT_EQ(test.exit_code_of([&] { write_restart_file(test.run, file, "PAY.rs1", "record", as_it_is); }),
              255);
    EXPECT_EQ(test.console.screen, "No space left on device");
    EXPECT_FALSE(std::filesystem::is_symlink("PAY.rs1"));
}

// The record keeps 80 characters of `<working directory>/kurNNNNN/`.
TEST(restart_file, has_room_for_a_working_directory_of_70_characters) {
    // A slash, the eight characters of `kurNNNNN` and the last slash make 10, which with 70 fill
    // the 80. A trailing slash is not counted twice.
    EXPECT_TRUE(fits_restart_record(std::string(70, 'd')));
    EXPECT_TRUE(fits_restart_record(std::string(70, 'd') + '/'));
    EXPECT_FALSE(fits_restart_record(std::string(71, 'd')));
}

}  // namespace
}  // namespace kur::test
