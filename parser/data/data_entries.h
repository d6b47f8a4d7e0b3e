// Data description entries, levels 01 to 88. Each becomes an element in `.dat` at once; the element
// records of an 01 record are written when it ends, because only then are its group lengths known.
#pragma once

#include "parser/data/record_layout.h"
#include "parser/index/program_context.h"

namespace kur::parser {

// What one entry leaves for the next.
struct data_entries {
    division section = division::identification;
    record_layout record;
    // The latest entry of level 01 to 49 or 77, to which a condition name belongs.
    int last_data_level = no_level;
    element_number last_data_item = no_element;
};

// The statement in hand, which begins with a digit.
void process_data_descript(program_context& ctx, data_entries& entries);

// Ends the pending 01 record, if there is one.
void write_element_records(program_context& ctx, data_entries& entries);

}  // namespace kur::parser
