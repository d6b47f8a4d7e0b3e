// EXEC CICS commands. Those that move data between the program and CICS relate their data area and
// their record key; the others record nothing.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void dispatch_CICS(verb_context& ctx, CICS_verb command);

}  // namespace kur::parser
