// The statement reader at work on the program `PROG.CBL`, with copybooks from the workspace's `cpy`.
#pragma once

#include <span>

#include "common/reader_state.h"
#include "tests/common/logged_run.h"

namespace kur::test {

struct seen_statement {
    // Without the final blank, with each literal's text in angle brackets in place of its token, and
    // with a colon behind a procedure name.
    std::string text;
    int line;
    division state;
    language verb_class;
    int verb_number;
};

struct reading : logged_run {
    // `source` is the file as it stands; reading begins in `start`.
    explicit reading(std::string_view source, division start = division::procedure,
                     reader_mode mode = reader_mode::parser);

    // Reads the program to its end, following COPY statements.
    std::vector<seen_statement> read_all();
    // Just the texts. What the program leaves unfinished comes last, followed by "...".
    texts statements();

    texts exp_lines();

    statement_reader reader;
};

struct reading_case {
    std::string source;  // for fixed_format()
    texts statements;
    texts messages{};
    std::vector<std::pair<std::string, std::string>> copybooks{};
};

void expect_statements(division start, std::span<const reading_case> cases);

std::string repeated(std::string_view text, int count);

}  // namespace kur::test
