// EXEC SQL statements of the PROCEDURE DIVISION: how data flows between the paragraph, the host
// variables (the words behind a colon) and the tables.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void dispatch_SQL(verb_context& ctx, SQL_verb verb);

}  // namespace kur::parser
