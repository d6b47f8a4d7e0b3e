// From a data name in a statement to its element.
#pragma once

#include <string_view>

#include "parser/index/program_context.h"

namespace kur::parser {

// Removes the first operand from a list: a word, and each IN or OF behind it with its qualifier.
std::string_view take_operand(std::string_view& list);

// Resolves the first operand of the text, such as "A" or "A OF B IN C". A name that is not found is
// reported (DATA 2, 15 or 35), each time, and gives null.
//
// A qualified name is searched for in source order from its outermost qualifier on, which may be a file.
const element_record* qualified_name(program_context& ctx, std::string_view text);

}  // namespace kur::parser
