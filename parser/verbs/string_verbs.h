// The verbs that work on the characters of an item.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void INSPECT_function(verb_context& ctx);
void TRANSFORM_function(verb_context& ctx);
void EXAMINE_function(verb_context& ctx);
void STRING_function(verb_context& ctx);
void UNSTRING_function(verb_context& ctx);

}  // namespace kur::parser
