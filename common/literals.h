// The literal list. The reader takes each literal out of its line and leaves a token in its place, a
// double quote and the literal's number, so that every later stage sees a literal as one word.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kur {

// A literal's text, until it is taken.
using alnum_lit = std::optional<std::string>;

// Literal n is at index n - 1.
using literal_list = std::vector<alnum_lit>;

inline bool is_literal_token(std::string_view word) {
    return word.starts_with('"');
}

// Keeps the first 30 characters of the text, and gives its token.
std::string add_literal_node(literal_list& literals, std::string_view text);

// The text of the token at the start of `token`. Each literal can be taken once; after that, and for a
// number that is not in the list, the text is "UNKNOWN".
std::string take_literal(literal_list& literals, std::string_view token);

// The text of the token at the start of `token`, without taking it; nothing for a number that is not in
// the list or whose literal was taken.
std::optional<std::string_view> literal_text(const literal_list& literals, std::string_view token);

// The name at the start of the text, written as a literal or as a word, up to its first blank.
std::string take_name(literal_list& literals, std::string_view text);

// For text that moves from one member to another: adds the literals of its tokens to `to`, and gives
// the text with the new tokens.
std::string copy_literals(std::string_view text, const literal_list& from, literal_list& to);

}  // namespace kur
