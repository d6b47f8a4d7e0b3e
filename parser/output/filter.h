// The project's optional filter file `kurfiltr.fil`, one term per line, and the list `.dte` of the data
// names that contain a term.
#pragma once

#include <string>
#include <string_view>

#include "parser/output/parser_run.h"

namespace kur::parser {

// Fills `filter_list`; a missing file leaves it empty. A line that is too long, or whose term is
// followed by anything but white space, stops the run.
void load_filter_file(parser_run& run, const std::string& path);

void write_dte_match(parser_run& run, std::string_view name);

}  // namespace kur::parser
