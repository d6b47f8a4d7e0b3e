#include <gtest/gtest.h>

#include "tests/fuzz/analysis.h"

namespace kur::test {
namespace {

// The fuzzer's starting points, and one input for each fault that it found.
TEST(fuzz_inputs, no_source_text_stops_a_run) {
    const std::filesystem::path inputs = KUR_SOURCE_DIR "/tests/fuzz/inputs";
    const workspace work;
    ASSERT_FALSE(names_in(inputs).empty());
    for (const std::string& name : names_in(inputs)) {
        EXPECT_EQ(analyse_input(work, read_file(inputs / name)), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace kur::test
