// The vocabulary of the verb handlers. A handler copies the statement into `temp_buffer`, deletes from
// it what carries no name, splits what is left into operands and relates their elements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/clauses.h"
#include "common/text.h"
#include "parser/index/program_context.h"
#include "parser/index/qualified_names.h"

namespace kur::parser {

struct verb_context : program_context {
    using program_context::program_context;

    element_number paragraph = no_element;  // the program's element, before the first procedure name
    std::string temp_buffer;                // the working copy of the statement
    dos::file references;                   // `.f2`
};

// Thrown once a malformed statement has been reported. The walk goes on with the next statement.
struct statement_abandoned {};

[[noreturn]] void abandon_statement(verb_context& ctx, data_problem number, std::string_view text);
[[noreturn]] void abandon_statement(verb_context& ctx, data_problem number, std::string_view text,
                                    std::string_view copybook_field);

// Makes the working copy. Of each FUNCTION reference only the function's name stays.
void prepare_statement(verb_context& ctx);

// Deletes the subscripts and reference modifications of the working copy, from right to left, and
// relates the data names in them. Parentheses that only group are deleted, and their contents stay.
void find_delete_subscripts(verb_context& ctx);

inline std::string_view after_verb(std::string_view statement) {
    return after_first_word(statement);
}

// Removes the first word of the working copy.
void drop_verb(verb_context& ctx);

// The operands of a list. Each is a word with its qualifiers.
std::vector<std::string_view> operands(std::string_view list);

enum class operand_class {
    data_name,
    literal,   // alphanumeric, hexadecimal or numeric
    constant,  // a figurative constant, special register or condition word
};

// The class of the text's first word.
operand_class type_quote(std::string_view text);

inline bool is_data_name(std::string_view text) {
    return type_quote(text) == operand_class::data_name;
}

// Like qualified_name(), but a literal or constant gives null without a message.
const element_record* data_item(verb_context& ctx, std::string_view text);

// Where a value comes from: the item's element, `no_element` for a literal or constant, and nothing for
// a name that is not found.
std::optional<element_number> value_source(verb_context& ctx, std::string_view text);

// The usual directions of the two flow relations. Some verbs have the opposite ones, and say so.
void flows_in(verb_context& ctx, element_number item);   // (item, paragraph, FI)
void flows_out(verb_context& ctx, element_number item);  // (paragraph, item, FO)

// (item, none, code) for each data name of the list.
void format_write_subscripts(verb_context& ctx, std::string_view list, relation_code code);

// Notes a reference to the procedure that `name` begins with, for the tracing at the program's end.
void write_name_relation(verb_context& ctx, std::string_view name, std::string_view second_name,
                         relation_code code);

}  // namespace kur::parser
