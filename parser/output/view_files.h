// The view files of a program or group: opening and closing them, and the lines of `.dat`, `.prc` and
// `.hih`. docs/files.md describes them for their readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parser/output/parser_run.h"

namespace kur::parser {

// Creates the six files, or with dos::access::append goes on with those of an interrupted run.
// `prefix` is their path without the extension.
void open_outputs(parser_run& run, const std::string& prefix, dos::access mode);
void close_outputs(parser_run& run);

// "KUR  <path> header record <date and time>", which begins the log and each master file.
std::string header_line(const std::string& path);

enum class element_type : char { data = ' ', entry = 'E', procedure = 'P', called_program = 'C' };

struct dat_rec {
    element_number number;
    std::string_view name;
    int line;
    std::string_view source_path;
    std::string_view copybook_path;
    element_type type;
    std::int32_t offset;
};

void write_dat_line(parser_run& run, const dat_rec& element);

struct prc_rec {
    element_number from;
    element_number to;
    std::string_view member;
    int line;
    relation_code code;
};

// Drops a relation in which a number begins with 9: the viewer takes 999999 for "not found".
void write_prc_line(parser_run& run, const prc_rec& relation);

// The main program has depth 0. `program` is the one that answers to `called_name`.
void write_call_hierarchy(parser_run& run, int depth, const std::string& called_name,
                          const std::string& program);

}  // namespace kur::parser
