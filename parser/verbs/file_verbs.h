// The verbs that work on files and sort files. A name that is no file of the program is DATA 7, and
// ends the work on its statement; only OPEN goes on with its other files.
#pragma once

#include "parser/verbs/operands.h"

namespace kur::parser {

void OPEN_function(verb_context& ctx);
void READ_function(verb_context& ctx);
void RETURN_function(verb_context& ctx);
void WRITE_function(verb_context& ctx);
void REWRITE_function(verb_context& ctx);
void RELEASE_function(verb_context& ctx);
void START_function(verb_context& ctx);
void DELETE_function(verb_context& ctx);
void SORT_function(verb_context& ctx);
void MERGE_function(verb_context& ctx);

// (file, key, " K") for each operand of the list.
void KEY_function(verb_context& ctx, element_number file, std::string_view keys);

}  // namespace kur::parser
