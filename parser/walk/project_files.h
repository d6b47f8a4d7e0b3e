// What `kurprep` left for the parser: the project file, read forward program by program, and the
// entry-point file.
#pragma once

#include <string>

#include "common/project_records.h"
#include "parser/output/parser_run.h"

namespace kur::parser {

struct project_file {
    dos::file stream;
    prg_rec look_ahead;  // the line read last
    bool at_end = false;
};

// Opens `<project>.prg` at its first line, and loads `<project>.eps` and the filter file into the run.
project_file open_project_files(parser_run& run);

// Reads the next line. At the end of the file, and at an invalid line, the run ends with the early stop,
// followed by `complaint` on the screen.
void read_prg_record(parser_run& run, project_file& project, const std::string& complaint = {});

// Reads forward to the program's first line, as read_prg_record() does.
void find_program(parser_run& run, project_file& project, const std::string& name,
                  const std::string& complaint);

// Takes the lines of the program at `look_ahead` and makes their DD names the run's `JCL_DD_names`.
void read_JCL_lines(parser_run& run, project_file& project);

}  // namespace kur::parser
