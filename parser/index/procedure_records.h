// The work files of procedure tracing. A procedure may be defined below the statement that names it, so
// definitions and references are collected while a program is read, and matched at its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "parser/output/relation_code.h"

namespace kur::parser {

// `.f1`: a paragraph or section header.
struct procedure_definition {
    static constexpr std::size_t size = 72;

    std::string encode() const;
    static procedure_definition decode(std::string_view record);

    std::string name;
    std::string section;
    element_number number;
    int line;
};

// `.f2`: a procedure named by PERFORM, GO TO, ALTER, SORT or MERGE.
struct procedure_reference {
    static constexpr std::size_t size = 76;

    std::string encode() const;
    static procedure_reference decode(std::string_view record);

    std::string name;
    std::string second_name;  // behind THRU, or the paragraph that ALTER changes; else the name again
    element_number paragraph;
    int line;
    relation_code code;
};

// `.tmp`: a reference with its definition. The record begins with the reference's line as a sort key.
struct matched_reference {
    static constexpr std::size_t size = 28;

    std::string encode() const;
    static matched_reference decode(std::string_view record);

    element_number from;
    element_number to;
    int definition_line;
    int reference_line;
    relation_code code;
};

inline constexpr std::size_t procedure_name_width = 32;

}  // namespace kur::parser
