// A run in a working directory of its own, with the log `TEST.kur` open.
#pragma once

#include <gtest/gtest.h>

#include "common/messages.h"
#include "tests/support/scripted_console.h"
#include "tests/support/workspace.h"

namespace kur::test {

using texts = std::vector<std::string>;

struct logged_run {
    logged_run() {
        run.log_name = "TEST";
        EXPECT_FALSE(open_log(run, "TEST.kur", dos::access::create));
    }

    int exit_code_of(const std::function<void()>& body) { return run_to_end(run, "test", body); }

    std::string log() {
        run.log_stream.flush();
        return read_file("TEST.kur");
    }

    // As read_messages() gives them.
    texts messages() {
        run.log_stream.flush();
        return read_messages("TEST");
    }

    workspace work;
    scripted_console console;
    analysis_run run{console};
};

}  // namespace kur::test
