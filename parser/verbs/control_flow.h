// The verbs that steer the flow of control. They relate the data names of their conditions at once, and
// note the procedures that they name for the tracing at the program's end.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void PERFORM_function(verb_context& ctx);
void GO_function(verb_context& ctx);
void ALTER_function(verb_context& ctx);
void IF_function(verb_context& ctx);
void EVALUATE_function(verb_context& ctx);
void WHEN_function(verb_context& ctx);
void SEARCH_function(verb_context& ctx);

}  // namespace kur::parser
