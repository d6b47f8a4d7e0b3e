// From a statement of the PROCEDURE DIVISION to its handler.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

// Handles the statement in hand. CALL, ENTRY and procedure names belong to the walk and do not come here.
void dispatch_verb(verb_context& ctx);

}  // namespace kur::parser
