// At the end of a program: matches each procedure that PERFORM, GO TO, ALTER, SORT or MERGE named with
// its definition. Names match by their first 30 characters alone; a qualifier plays no part.
#pragma once

#include "parser/walk/program_state.h"

namespace kur::parser {

// Writes four relations for each match, in the order of the references' lines: between the two
// procedures and between their underscore elements, each with the line of the reference and with that of
// the definition. A name that is not defined is DATA 13. Closes and deletes the procedure work files.
void trace_procedures(program_state& program);

}  // namespace kur::parser
