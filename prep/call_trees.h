// From the names that programs offer and call to the call tree of each main program. A main program is
// one that nobody calls and that has no entry name but its file name.
#pragma once

#include "prep/prep_run.h"

namespace kur::prep {

// Reads the closed outputs of the first pass and writes `mainprog.mpg`: one record for each program that
// a main program reaches within 32 calls, itself included, and possibly one for each way there.
void trace_call_trees(prep_run& run);

}  // namespace kur::prep
