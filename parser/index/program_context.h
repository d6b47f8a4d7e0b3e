// The program being analysed, as the DATA DIVISION builds it and the verbs consult it, and the two ways
// to say something about it: a new element and a relation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/reader_state.h"
#include "parser/index/element_files.h"
#include "parser/output/parser_run.h"
#include "parser/output/view_files.h"

namespace kur::parser {

// An 01 record under an FD or SD entry.
struct FD_record {
    std::string name;
    element_number number;
};

// A file, from its SELECT entry.
struct FD_entry {
    std::string file_name;
    element_number file = no_element;
    element_number DD_name = no_element;
    int line = 0;
    std::vector<FD_record> records{};
};

struct program_context {
    // `work_name` names the program's files in the temporary directory.
    program_context(parser_run& the_run, const std::string& source_path, std::string_view work_name);

    const std::string& source_path() const { return reader.program_id; }
    const std::string& statement() const { return reader.statement_buffer; }
    literal_list& literals() { return reader.member->literals; }

    parser_run& run;
    const std::string member;       // the program's name, also for what its copybooks hold
    const std::string work_prefix;  // the path of its work files, without the extension
    statement_reader reader;
    element_files elements;
    std::vector<FD_entry> files;
};

// Writes the element to `.dat`, at the statement in hand, and gives its number.
element_number add_element(program_context& ctx, std::string_view name,
                           element_type type = element_type::data, std::int32_t offset = 0);

// The same for something that exists outside the source, and so in no copybook: a table, a program.
element_number add_external_element(program_context& ctx, std::string_view name, element_type type);

// At the statement in hand, or at `line`.
void write_relation(program_context& ctx, element_number from, element_number to, relation_code code);
void write_relation(program_context& ctx, element_number from, element_number to, relation_code code,
                    int line);

// Null when the program has no such file.
FD_entry* find_FD_file(program_context& ctx, std::string_view name);

}  // namespace kur::parser
