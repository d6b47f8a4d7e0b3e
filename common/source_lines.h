// The first stage of reading: physical lines in fixed format. It decides which lines are source, counts
// them, and lets the user quit between any two.
#pragma once

#include <string_view>

#include "common/reader_state.h"

namespace kur {

// Reads the member's next source line into `pending_line`, in upper case. False at the member's end.
//
// `line_number` counts each line that has a blank or '-' in column 7, blank, EJECT and SKIPn lines
// included, and one more at the end of each member.
bool read_source_line(statement_reader& reader);

// Records `pending_line` as the reader's mode asks: in `.exp` and in the progress display.
void write_exp_line(statement_reader& reader);

inline bool is_continuation(std::string_view line) {
    return line.starts_with('-');
}

}  // namespace kur
