// The libFuzzer target; scripts/fuzz builds and runs it.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "tests/fuzz/analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and kept for all inputs, so `PAY` is already there from the second input on.
    static const kur::test::workspace work;
    if (const auto complaint = kur::test::analyse_input(work, {reinterpret_cast<const char*>(data), size})) {
        std::cerr << *complaint << std::endl;
        // libFuzzer takes the abort as a crash and saves the input.
        std::abort();
    }
    return 0;
}
