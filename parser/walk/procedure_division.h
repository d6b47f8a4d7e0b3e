// The structure of the PROCEDURE DIVISION: its start, its procedure names and its entry points.
#pragma once

#include "parser/walk/program_state.h"

namespace kur::parser {

// At the first statement of the PROCEDURE DIVISION: makes the program's element and ends its DATA
// DIVISION.
void begin_PROCEDURE_DIVISION(program_state& program);

// The statement in hand, which is neither COPY nor CALL.
void process_procedure_statement(program_state& program);

// Pairs a CALL of a program that has been read before with the entry point that it names.
void match_entrypt(program_state& program, call_context& call);

// `.f1` and `.f2` are closed while a called program is read, and then opened with dos::access::append.
void open_procedure_files(program_state& program, dos::access mode);
void close_procedure_files(program_state& program);

}  // namespace kur::parser
