// The state of one run of `kurexp`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/analysis_run.h"
#include "common/run_parameters.h"
#include "parser/output/relation_code.h"
#include "platform/dos/file.h"

namespace kur::parser {

struct parser_run : analysis_run {
    using analysis_run::analysis_run;

    run_parameters parameters;
    std::map<std::string, std::string, std::less<>> entry_points;  // entry name -> program
    std::vector<std::string> filter_list;

    // The view files, besides the log and `.exp`.
    dos::file dat;
    dos::file prc;
    dos::file hih;
    dos::file dte;
    element_number next_element = 1;

    // The items of the two groups that are being matched by position.
    dos::file sending_items;    // wrkNNNNN.wrk
    dos::file receiving_items;  // wrkNNNNN.wr2

    // The code for the operands of WHEN: that of the latest EVALUATE or SEARCH.
    relation_code condition_code = relation_code::none;

    // For the main program under analysis, with all that it calls.
    std::vector<std::string> JCL_DD_names;
    std::map<std::string, element_number, std::less<>> table_cursor_list;
};

}  // namespace kur::parser
