// CALL statements, and the pairing of their arguments with the parameters of the entry point they reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parser/verbs/operands.h"

namespace kur::parser {

// The DL/I interface. Its source is installed with the system, and it takes any number of arguments.
inline constexpr std::string_view DLI_interface = "CBLTDLI";

// One CALL statement, while the program that it names is being looked at.
struct call_context {
    verb_context& calling_member;
    std::string called_name;  // as written: for a CALL through a data item, the item's name
    element_number called_element;
    int call_line;
    std::optional<std::string> using_text;  // the arguments, until an entry point takes them over
};

// A called program's PROCEDURE DIVISION or one of its ENTRY statements.
struct entry_point {
    std::string name;
    element_number number;
    int line;
    std::optional<std::string> using_text{};  // "USING A B "

    bool reached = false;
    // The arguments of the first CALL that passed any. Their items need not be paired again.
    std::optional<std::vector<element_number>> parms_rba{};
};

// Makes the element of the CALL statement in hand and relates it to the paragraph.
call_context CALL_statement(verb_context& ctx);

// Relates the CALL to the entry point of `called`, and pairs arguments with parameters by position.
void USING_function(call_context& call, verb_context& called, entry_point& entry);

// (program, item, code) for each data name of the list.
void write_program_relation(verb_context& ctx, std::string_view list, element_number program,
                            relation_code code);

}  // namespace kur::parser
