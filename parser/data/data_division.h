// Everything before the PROCEDURE DIVISION: SELECT entries become files, FD and SD entries give them
// their records, and the rest goes on to the data description entries and the SQL declarations.
#pragma once

#include "parser/data/data_entries.h"
#include "parser/index/program_context.h"

namespace kur::parser {

struct data_division {
    FD_entry* current_FD = nullptr;  // of the latest FD or SD entry; all SELECT entries come before it
    data_entries entries;
};

// The statement in hand, of the ENVIRONMENT DIVISION.
void route_file_control(program_context& ctx);

// The statement in hand, of the DATA DIVISION.
void process_DATA_DIV(program_context& ctx, data_division& data);

// Ends the last record and builds the element index, after which names can be looked up.
void end_DATA_DIV(program_context& ctx, data_division& data);

}  // namespace kur::parser
