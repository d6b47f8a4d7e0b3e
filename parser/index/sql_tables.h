// SQL tables, cursors and prepared statements, and the statements that declare them, which may stand in
// the DATA DIVISION as well as in the PROCEDURE DIVISION.
#pragma once

#include <optional>
#include <string_view>

#include "parser/index/program_context.h"

namespace kur::parser {

// The words of SQL at which a list of tables or host variables ends.
bool is_sql_reserved(std::string_view word);

// The element of that name, made when the main program or one that it calls first uses it.
element_number table_element(program_context& ctx, std::string_view name);

// Takes the first word of the text as a table, unless the list has ended.
std::optional<element_number> next_table_name(program_context& ctx, std::string_view& text);

// DECLARE c CURSOR FOR SELECT ... FROM t1, t2
void SQL_DECLARE_CURSOR(program_context& ctx, std::string_view text);

// CREATE SYNONYM s FOR t, in the statement in hand
void SYNONYM_function(program_context& ctx);

}  // namespace kur::parser
