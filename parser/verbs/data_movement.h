// The verbs that put a value into an item without computing it.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void MOVE_function(verb_context& ctx);
void INITIALIZE_function(verb_context& ctx);
void SET_function(verb_context& ctx);

}  // namespace kur::parser
