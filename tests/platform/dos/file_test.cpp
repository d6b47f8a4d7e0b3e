/*
 * Checks the buffered file class: reading lines and fixed records, mixing reads and writes, and
 * reporting errors. Reads and writes go through one buffer and one position, so several tests
 * compare what the object returns with what read_file finds on disk. Write errors do not come back
 * from the call; they reach the handler given to open, which the fixture collects in `failures`.
 */
#include "platform/dos/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/scratch_directory.h"

namespace dos {
namespace {

using namespace kur::test;
using namespace std::string_literals;

class files : public testing::Test {
protected:
    // The handler captures the fixture and not the local object, so it still works after the file
    // is moved out to the caller. The fixture must outlive the file.
    file open(const char* path, access mode) {
        file opened;
        EXPECT_FALSE(opened.open(path, mode, [this](transfer direction, std::error_code error) {
            failures.emplace_back(direction, error);
        }));
        return opened;
    }

    scratch_directory scratch;
    std::vector<std::pair<transfer, std::error_code>> failures;
};

TEST_F(files, text_has_LF_or_CR_LF_and_ends_at_Ctrl_Z) {
    constexpr std::size_t limit = 4;
    // Characters beyond the limit are dropped up to the end of the line. CR LF does not count
    // towards the limit, but a CR without LF is an ordinary character: in abc, CR, x it takes the
    // fourth place and the x is lost.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a\nb\r\n\r\nlast", {"a", "b", "", "last"}},
        {"abcd\r\nabc\rx\n", {"abcd", "abc\r"}},
        {"a\r\n\x1Ahidden\n", {"a"}},
        {"a\x1Ahidden\nhidden\n", {"a"}},
        {std::string(100'000, 'x') + "\nnext\n", {"xxxx", "next"}},
        // The buffer takes 32768 bytes at a time; this CR is its last.
        {std::string(32'764, 'y') + "\nab\r\ncd\n", {"yyyy", "ab", "cd"}},
    };
    for (const auto& [text, expected] : cases) {
        write_file("text", text);
        file input = open("text", access::read);
        std::vector<std::string> lines;
        while (const auto line = input.read_line(limit)) {
            lines.emplace_back(*line);
        }
        EXPECT_EQ(lines, expected) << text.substr(0, 20);
    }
}

TEST_F(files, records_come_back_byte_for_byte_across_the_buffer) {
    constexpr int count = 20'000;
    // Four bytes that text reading would treat specially and five digits make 9 bytes. As 32768 is
    // not a multiple of 9, records lie across the ends of the buffer.
    const auto record = [](int number) { return "\0\x1A\r\n"s + std::to_string(10'000 + number); };
    file data = open("data", access::create);
    for (int number = 0; number < count; ++number) {
        data.write(record(number));
    }
    data.write("part");
    data.seek(0);
    for (int number = 0; number < count; ++number) {
        ASSERT_EQ(data.read_record(9), record(number));
    }
    // The four bytes of "part" are too few for a record and count as the end.
    EXPECT_EQ(data.read_record(9), std::nullopt);
}

TEST_F(files, reading_and_writing_share_one_position) {
    write_file("data", "0123456789");
    file data = open("data", access::update);
    EXPECT_EQ(data.read(2), "01");
    data.write("ab");
    EXPECT_EQ(data.read(2), "45");
    // The cut at 8 also moves the position there: the c lands behind the 7 and not at 6, where the
    // last read ended.
    EXPECT_FALSE(data.truncate(8));
    data.write("c");
    data.close();

    data = open("data", access::append);
    data.write("d");
    // Asking for the length also writes out the buffer, so read_file sees the d before the file is
    // closed.
    EXPECT_EQ(data.length(), 10);
    EXPECT_EQ(read_file("data"), "01ab4567cd");
}

// The group walk's work files are written again from their start for every group that is moved.
TEST_F(files, what_is_written_again_from_the_start_waits_for_the_flush) {
    file data = open("data", access::create);
    data.write("abcdef");
    data.seek(0);
    data.write("XY");
    // Neither going back to the start nor the second write has reached the disk yet.
    EXPECT_EQ(read_file("data"), "");
    data.seek(0);
    EXPECT_EQ(data.read(4), "XYcd");
    data.seek(0);
    data.write("Z");
    EXPECT_EQ(data.length(), 6);
    EXPECT_EQ(read_file("data"), "ZYcdef");
}

TEST_F(files, a_write_that_fails_at_flush_or_close_is_reported) {
    file full = open("/dev/full", access::create);
    full.write("x");
    full.flush();
    // This call must not report the lost x again, since exactly two failures are expected, one
    // from flush and one from close.
    EXPECT_EQ(full.length(), 0);  // what the system says, not what was given to write
    full.write("y");
    full.close();
    const std::pair no_space{transfer::write, std::error_code{ENOSPC, std::generic_category()}};
    EXPECT_THAT(failures, testing::ElementsAre(no_space, no_space));
}

TEST_F(files, only_a_regular_file_opens_for_reading) {
    std::filesystem::create_directory("directory");
    // Opening a pipe for reading normally waits for a writer, so the refusal has to come without
    // such a wait.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    for (const char* path : {"missing", "directory", "pipe"}) {
        file input;
        EXPECT_TRUE(input.open(path, access::read, {})) << path;
        EXPECT_FALSE(input.is_open()) << path;
    }
}

}  // namespace
}  // namespace dos
