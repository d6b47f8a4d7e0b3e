// The second pass: the project file, which lists each main program with the DD names of its call tree.
#pragma once

#include "prep/prep_run.h"

namespace kur::prep {

// Reads the ENVIRONMENT DIVISION of each program of `mainprog.mpg` again and writes `<project>.prg`.
// Leaves `mainprog.mpg` and `pdifile.pdi` sorted by program. Any failure of a file stops the run.
void build_project_file(prep_run& run);

// Undoes the sort of `pdifile.pdi`, if an interrupted run got that far. Sorting it a second time would
// put the DD names of one program in another order than an undisturbed run does.
void restore_unsorted_DD_names(prep_run& run);

// The copy in the temporary directory that makes that possible.
inline constexpr const char* unsorted_DD_names = "pdifile.sav";

}  // namespace kur::prep
