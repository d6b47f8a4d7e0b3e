// The walk over a main program: statement by statement, into each COPY member, and into each called
// program at the first CALL that reaches it. Everything goes to the view files that are open.
#pragma once

#include "parser/output/parser_run.h"

namespace kur::parser {

// Walks `current_program_id`. What is wrong with the source goes to the log and does not stop the run.
void trace_main_program(parser_run& run);

}  // namespace kur::parser
