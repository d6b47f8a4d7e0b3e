// The first pass over one program: the names under which it can be called, the names that it calls, and
// the DD names of its files with the way it opens them.
#pragma once

#include <string>

#include "prep/prep_run.h"

namespace kur::prep {

// Reads the file, in the COBOL directory, with its COPY members and appends to the first-pass outputs.
void scan_program(prep_run& run, const std::string& file_name);

}  // namespace kur::prep
