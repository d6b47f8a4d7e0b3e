// The second stage of reading: a source line joined with its continuation lines, with every literal
// replaced by a token. To see where a logical line ends, one line is always read ahead.
#pragma once

#include "common/reader_state.h"

namespace kur {

// Fills the member's `logical_line_buffer`. False at the member's end.
//
// A line that grows too long (DATA 47) or leaves a literal open (DATA 17) breaks off there: it holds
// the text in front of that place, and the rest of it, continuation lines and all, is lost.
//
// A logical line is numbered with `line_number` as it stands when the line is begun. That includes the
// line itself only when it was read ahead, so a program's first line is 0 and its second 2.
bool read_logical_line(statement_reader& reader);

}  // namespace kur
