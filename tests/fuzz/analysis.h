// Both analysis programs over arbitrary bytes, for the fuzzer and for replaying what it found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/workspace.h"

namespace kur::test {

// Form feeds divide the input into the program MAIN, the copybook BOOK and the program SUB. Gives a
// complaint when a run did not end normally or left a temporary directory.
std::optional<std::string> analyse_input(const workspace& work, std::string_view input);

}  // namespace kur::test
