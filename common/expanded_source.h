// The expanded source `.exp`: every source line that the parser reads, under the line number that
// `.dat` and `.prc` use for it.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/dos/file.h"

namespace kur {

struct exp_rec {
    std::string_view program;
    int line;
    std::string_view text;  // the indicator and columns 8 to 72
};

// The last ten lines written, which go into the log when a message stops the run.
struct exp_ring {
    static constexpr std::size_t size = 10;

    std::array<std::string, size> texts;
    std::array<int, size> member_lines{};
    std::size_t written = 0;
};

struct expanded_source {
    dos::file stream;
    exp_ring ring;
};

// The lines of `.exp`, `.dat` and `.prc`: fields in double quotes, with commas between.
void write_quoted_fields(dos::file& file, std::initializer_list<std::string_view> fields);

// The same line once every pair of adjacent quotes has been deleted, from the start and again from one
// character behind each deletion, so that nothing is left of an empty field.
void write_without_doubled_quotes(dos::file& file, std::initializer_list<std::string_view> fields);

void write_exp_rec(expanded_source& exp, const exp_rec& line, int member_line);

// The ring as lines for the log, oldest first.
std::string source_excerpt(const exp_ring& ring);

}  // namespace kur
