// The verbs that exchange data with the outside world.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void ACCEPT_function(verb_context& ctx);
void DISPLAY_function(verb_context& ctx);

}  // namespace kur::parser
