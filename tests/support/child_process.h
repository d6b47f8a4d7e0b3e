// Running one of the real programs in the current directory, with no terminal.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>

#include "tests/support/workspace.h"

namespace kur::test {

struct child_options {
    // Kills the program, without any clean-up, as soon as its screen is seen to show this text. How much
    // further it has come by then is a matter of chance.
    std::optional<std::string> kill_at{};
    // Bytes per file, which stands in for a full disk.
    std::optional<rlim_t> file_size_limit{};
    // Bytes of heap and other data.
    std::optional<rlim_t> memory_limit{};
};

// `name` is "kurprep" or "kurexp". The exit code of a program that a signal ended is minus the signal.
run_result run_program(const std::string& name, const prep_parms& parms, const child_options& options = {});

}  // namespace kur::test
