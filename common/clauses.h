// Clauses that both `kurprep` and `kurexp` take apart, and the removal of reserved words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/reader_state.h"
#include "common/text.h"

namespace kur {

// Replaces every occurrence of each entry, in list order, by one blank. An entry with a blank on both
// sides (" TO ") never matches the text's first word; one without ("=") also splits "A=B" in two.
void delete_reserved_word(std::string& text, word_list entries);

// The same for one entry, which takes the word behind it along.
void delete_reserved_word_w_var(std::string& text, std::string_view entry);

struct SELECT_entry {
    std::string file_name;
    std::string DD_name;  // the last part of the ASSIGN name: INFILE for UT-S-INFILE
    // The entry less the words that may follow ASSIGN. It ends at an ASSIGN name that is no literal.
    std::string remaining_text;
};

// Parses the statement in hand. One without a file name or without ASSIGN is DATA 65.
std::optional<SELECT_entry> parse_SELECT_entry(statement_reader& reader);

enum class open_phrase { INPUT, OUTPUT, EXTEND, I_O };

struct opened_file {
    open_phrase phrase;
    std::string_view name;
};

// The files of an OPEN statement, each under the nearest keyword before it, in the order of the
// enumeration.
std::vector<opened_file> parse_OPEN_statement(std::string_view statement);

}  // namespace kur
