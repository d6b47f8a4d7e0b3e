// The arithmetic verbs.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

// Declares the arithmetic handlers, which get the statement in hand through `ctx` and return
// nothing.
void ADD_function(verb_context& ctx);
void SUBTRACT_function(verb_context& ctx);
void MULTIPLY_function(verb_context& ctx);
void DIVIDE_function(verb_context& ctx);
void COMPUTE_function(verb_context& ctx);

}  // namespace kur::parser
