/*
 * Checks the sort of fixed-length records, in place, into another file and atomically. A `sorting`
 * writes its records to the file "in" of a fresh working directory, notes which files are there,
 * and runs the sort so that a stop comes back as an exit code. The tests then compare the records,
 * the screen, the messages and the files left behind. One test measures the heap instead, through
 * peak_heap_of().
 */
#include "common/kursort.h"

#include <gmock/gmock.h>

#include <random>

#include "common/text.h"
#include "tests/common/heap_meter.h"
#include "tests/common/logged_run.h"

namespace kur::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Eight digits of key, and eight that tell the records apart.
constexpr sort_layout numbered{16, {0, 8}};

using key_function = std::function<int(int)>;

int ascending(int index) {
    return index;
}

// Stays a number without a sign for the counts used here, so that its eight zero-padded digits
// sort as text in the same order as by value.
int descending(int index) {
    return 1'000'000 - index;
}

// The fixed seed gives the same keys in each run. The generator lives in the lambda, so one key
// function used for several counts goes on with its sequence instead of starting again.
key_function random_keys() {
    return [generator = std::minstd_rand{1}](int) mutable { return static_cast<int>(generator() % 100'000); };
}

// Index 3 in ascending order gives 0000000300000003. The second half is unique, so a record that
// is lost or doubled shows even when all keys are equal.
texts numbered_records(int count, const key_function& key) {
    texts records;
    for (int index = 0; index < count; ++index) {
        records.push_back(format("%08d%08d", key(index), index));
    }
    return records;
}

std::string joined(const texts& records) {
    std::string bytes;
    for (const std::string& record : records) {
        bytes += record;
    }
    return bytes;
}

// A file that is no multiple of the length yields a shorter last record, which then fails the
// comparison.
texts records_in(const char* path, std::size_t length) {
    const std::string bytes = read_file(path);
    texts records;
    for (std::size_t at = 0; at < bytes.size(); at += length) {
        records.push_back(bytes.substr(at, length));
    }
    return records;
}

struct sorting : logged_run {
    explicit sorting(const texts& records) {
        write_file("in", joined(records));
        // Taken after "in" is written and before any sort, so that a work file left behind shows
        // as a difference.
        files_before = names_in(".");
    }

    int sort(const sort_layout& layout, const char* output = "in") {
        return exit_code_of([&] { kursort(run, "in", output, layout); });
    }

    int sort_atomically(const sort_layout& layout) {
        return exit_code_of([&] { kursort_atomically(run, "in", layout); });
    }

    texts files_before;
};

// Takes a copy, which it sorts itself. The order is checked on the keys alone, because records
// with equal keys may come in either order; then both sides are sorted as whole records to show
// that the same ones are there.
void expect_sorted_in_place(texts records) {
    sorting test{records};
    ASSERT_EQ(test.sort(numbered), 0);
    EXPECT_EQ(names_in("."), test.files_before);

    texts sorted = records_in("in", numbered.record_length);
    std::sort(records.begin(), records.end());
    EXPECT_TRUE(std::ranges::equal(sorted, records, [](const std::string& left, const std::string& right) {
        return left.compare(0, 8, right, 0, 8) == 0;
    }));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(sorted == records);
}

TEST(kursort, agrees_with_std_sort_and_loses_no_record) {
    const std::pair<const char*, key_function> orders[] = {
        {"ascending", ascending},
        {"descending", descending},
        {"all equal", [](int) { return 5; }},
        {"random", random_keys()},
    };
    for (const auto& [name, key] : orders) {
        // On either side of the sizes at which a further cycle or pass begins.
        for (const int count : {0, 1, 2, 5, 6, 7, 36, 37, 216, 217, 3000}) {
            SCOPED_TRACE(format("%d %s", count, name));
            expect_sorted_in_place(numbered_records(count, key));
        }
    }
    // There are 100,000 possible keys for 200,000 records, so many are bound to repeat.
    expect_sorted_in_place(numbered_records(200'000, random_keys()));
}

// The console throws away what it is shown, because text kept on the heap would count in the
// measurement.
TEST(kursort, needs_no_more_memory_for_four_times_the_records) {
    struct blind_console : scripted_console {
        void show(std::string_view) override {}
    };
    const auto peak_for = [](int count) {
        // The input is written outside the measured step, so the records built for it do not
        // count.
        const sorting test{numbered_records(count, random_keys())};
        blind_console console;
        analysis_run run{console};
        return peak_heap_of([&] { kursort(run, "in", "out", numbered); });
    };
    // The smaller input already fills every buffer. Between the two lie 2.4 MB of records.
    const std::size_t smaller = peak_for(50'000);
    // The larger input has 150,000 more records, so this allowance is less than one byte for each
    // of them.
    EXPECT_LE(peak_for(200'000), smaller + 100'000);
    EXPECT_LE(smaller, 2'000'000U);
}

// Four records are sorted without any strings, and ten make 6. Both 36 and 37 records make 36
// strings, but 37 need a further pass: the first prints six dots and leaves 6 secondary strings,
// the next prints one dot.
TEST(kursort, shows_its_strings_and_passes) {
    const struct {
        texts records;
        std::size_t dots;
        int strings;
        const char* merging;
    } cases[] = {
        {numbered_records(4, ascending), 0, 0, ""},
        {numbered_records(10, ascending), 6, 6, ""},
        {numbered_records(36, descending), 36, 36, "....."},
        {numbered_records(37, descending), 36, 36, "......\nsecondary strings = 6\n."},
    };
    for (const auto& [records, dots, strings, merging] : cases) {
        sorting test{records};
        test.sort(numbered, "out");
        EXPECT_EQ(test.console.screen,
                  format("\nSorting in into\n out.\nin Total records: %zu\nin Creating initial strings (.)%s"
                         "\nNumber of initial strings %d\n\nCreating secondary strings\n%s"
                         "\nWriting sortout.\n\nTotal records sorted = %zu\n",
                         records.size(), std::string(dots, '.').c_str(), strings, merging, records.size()));
    }
}

// The old output must be emptied although there is no record to write.
TEST(kursort, makes_an_empty_output_of_an_empty_input_and_shows_nothing) {
    sorting test{{}};
    write_file("out", "stale");
    EXPECT_EQ(test.sort(numbered, "out"), 0);
    EXPECT_EQ(read_file("out"), "");
    EXPECT_EQ(test.console.screen, "");
}

TEST(kursort, compares_unsigned_bytes_with_NUL_as_blank_and_the_second_field_up_to_its_blank) {
    // The first key field is the last two bytes. Equal keys keep the order of their work files.
    sorting test{{"A  \xE9 ", "A ZB\0"s, "A\0AB "s, "A\x01 B ", "Z  B\x01", "Z  A "}};
    // The \xE9 record comes last, where signed bytes would put it first. B with NUL equals B with
    // a blank, but B with \x01 comes before both. The second field ends at its blank, so "A Z" and
    // "A", NUL, "A" both count as A and stay in input order, ahead of A with \x01.
    test.sort({5, {3, 2}, {0, 3}});
    EXPECT_EQ(records_in("in", 5),
              (texts{"Z  A ", "Z  B\x01", "A ZB\0"s, "A\0AB "s, "A\x01 B ", "A  \xE9 "}));
}

// A record length of 101 stops the run and leaves the file as it was. Otherwise the bytes behind
// the last full record are dropped: 50 of 250 with a message, but a single one of 201 without. A
// file of 50 bytes holds no full record and ends up empty.
TEST(kursort, reports_a_length_that_does_not_fit_the_records) {
    const struct {
        std::size_t file_length, record_length;
        int exit_code;
        texts messages;
        std::size_t length_after;
    } cases[] = {
        {202, 101, 1, {"DATA0044 100"}, 202},
        {250, 100, 0, {"DATA0045"}, 200},
        {201, 100, 0, {}, 200},
        {50, 100, 0, {"DATA0045"}, 0},
    };
    for (const auto& [file_length, record_length, exit_code, messages, length_after] : cases) {
        SCOPED_TRACE(file_length);
        sorting test{{std::string(file_length, 'x')}};
        EXPECT_EQ(test.sort({record_length, {0, 30}}), exit_code);
        EXPECT_EQ(test.messages(), messages);
        EXPECT_EQ(read_file("in").size(), length_after);
    }
}

TEST(kursort, that_stops_leaves_its_input_whole_and_nothing_else_behind) {
    const texts records = numbered_records(100, descending);
    const std::pair<const char*, const char*> cases[] = {{"in", "FILE0003 KURSORT"},
                                                         {"none/out", "FILE0002 out"}};
    for (const auto& [output, message] : cases) {
        sorting test{records};
        if (output == "in"s) {
            // Writing through this link fails for lack of space. It is made after files_before was
            // noted, so the sort must also have removed it for the names to agree.
            std::filesystem::create_symlink("/dev/full", "in~");
        }
        EXPECT_EQ(output == "in"s ? test.sort_atomically(numbered) : test.sort(numbered, output), 1);
        EXPECT_EQ(test.messages(), texts{message});
        EXPECT_EQ(read_file("in"), joined(records));
        EXPECT_EQ(names_in("."), test.files_before);
    }
}

// Uses a plain logged_run, because `sorting` would create an input file.
TEST(kursort, stops_when_its_input_is_missing) {
    logged_run test;
    EXPECT_EQ(test.exit_code_of([&] { kursort(test.run, "none", "out", numbered); }), 1);
    EXPECT_EQ(test.messages(), texts{"FILE0009 none"});
}

// A record that consists of \xFF alone cannot be told from the end mark, so the run stops with
// exit code 1 and the same error in the log and on the screen.
TEST(kursort, stops_rather_than_lose_a_record_that_looks_like_the_end_of_a_string) {
    sorting test{{"B", "\xFF", "A"}};
    const std::string error = "\nSort/merge error. No records added to sortout files.: file= in";
    EXPECT_EQ(test.sort({1, {0, 1}}), 1);
    EXPECT_EQ(test.log(), error);
    EXPECT_THAT(test.console.screen, HasSubstr("TERMINATED EARLY\n\n" + error));
}

}  // namespace
}  // namespace kur::test
