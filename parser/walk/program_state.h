// A program while it is walked, and afterwards for as long as a further CALL may reach it.
#pragma once

#include <string>
#include <vector>

#include "parser/data/data_division.h"
#include "parser/verbs/linkage.h"
#include "parser/verbs/operands.h"

namespace kur::parser {

struct program_state : verb_context {
    using verb_context::verb_context;

    bool in_procedure_division() const { return program_element != no_element; }

    // Each procedure name has a second element, "_NAME", which is related to procedures only and never
    // to data. The program's element stands for its own.
    element_number underscore_of(element_number procedure) const {
        return procedure == program_element ? procedure : procedure + 1;
    }

    int depth = 0;                 // of calls below the main program
    call_context* call = nullptr;  // the CALL that led here, while a called program is read
    data_division data;

    element_number program_element = no_element;
    std::string section_name;
    dos::file definitions;  // `.f1`
    std::vector<entry_point> entrypt_list;
};

}  // namespace kur::parser
