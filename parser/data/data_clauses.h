// The clauses of a data description entry: what each says, and how much storage that comes to. Each
// function takes the entry's text behind its level number and name. SYNC, SIGN SEPARATE, POINTER and
// INDEX are not sized.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kur::parser {

// The digit of COMP-n. From 6 on, each is four bytes.
enum class usage_kind {
    display = 0,
    short_float = 1,
    long_float = 2,
    packed = 3,
    binary = 4,
    native_binary = 5
};

// A word that, standing where the data name would, shows that the item has none.
bool is_clause_keyword(std::string_view word);

// The character positions of a picture string: a repeat count multiplies its symbol, and S, V and P take
// no position.
std::int32_t PICTURE_len(std::string_view picture);

// 0 without a PICTURE clause.
std::int32_t PIC_function(std::string_view clauses);

// Nothing when the entry names no usage of its own.
std::optional<usage_kind> COMPUTATIONAL_ck(std::string_view clauses);

std::int32_t usage_size(std::int32_t picture_length, usage_kind usage);

// The redefined name.
std::optional<std::string_view> REDEFINES_function(std::string_view clauses);

struct OCCURS_clause {
    std::int32_t occurrences = 1;  // the maximum, for a table of varying length
    std::vector<std::string_view> index_names;
};

OCCURS_clause OCCURS_function(std::string_view clauses);

struct RENAMES_clause {
    std::string_view first_name;
    std::string_view last_name;  // the first again, without THRU
};

std::optional<RENAMES_clause> RENAMES_function(std::string_view clauses);

// The text from the token of the entry's first literal on, when it has a VALUE clause.
std::optional<std::string_view> VALUE_literal(std::string_view clauses);

// Whether a VALUE literal looks like the name of a program.
bool is_program_literal(std::string_view text);

// Sizes stop at the limits of their 32 bits, whatever the source asks for.
std::int32_t saturated(std::int64_t size);

}  // namespace kur::parser
