// The third stage of reading: statements. It splits logical lines into words, gathers the words into
// statements, and follows the division headers.
//
// Before the PROCEDURE DIVISION a statement ends at its period; there it also ends where the next verb
// begins. Never handed out: the IDENTIFICATION DIVISION, headers that change the division state,
// DECLARATIVES, NOTE, the words of an ON phrase, EXIT PROGRAM and its like, and EXEC blocks of the
// PROCEDURE DIVISION other than CICS and SQL. The PROCEDURE DIVISION header comes out as an empty
// statement or as its USING phrase, and EXEC SQL INCLUDE as a COPY statement.
#pragma once

#include <string_view>

#include "common/reader_state.h"

namespace kur {

// Makes the next statement of the current member the statement in hand. False when the member has
// ended; `statement_buffer` then holds the words of a statement that was not finished, if any. Reading
// also ends, with a message, at END PROGRAM.
//
// A statement is dropped, and reading goes on behind it, when its line breaks off (DATA 17 or 47), with
// the lines behind that still belong to it; and when it grows too long (DATA 47), once it is complete.
bool read_statement(statement_reader& reader);

// Applies the current member's REPLACING pairs to the statement in hand. When they make it too long, it
// stays as it was and is dropped once it is complete (DATA 47).
void replace_in_statement(statement_reader& reader);

}  // namespace kur
