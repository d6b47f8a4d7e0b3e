// Following a COPY statement into its member, for every pass that reads programs.
#pragma once

#include <functional>

#include "common/reader_state.h"

namespace kur {

// The statement in hand holds a COPY statement. Makes its member the reader's current one while
// `read_member` runs, which is to call read_statement() until that returns false.
//
// A statement may run across either end of the member: the words in front of COPY begin the member's
// first statement, and what the member leaves unfinished goes on in the including one.
//
// The member is skipped when it cannot be opened (FILE 1), or is already open or too deeply nested
// (DATA 31). Words in front of COPY are then read again, as a statement of their own.
void follow_COPY(statement_reader& reader, const std::function<void()>& read_member);

}  // namespace kur
