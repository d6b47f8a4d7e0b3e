/*
 * Trades literals for tokens and back. A token carries a one-based position in a `literal_list`,
 * and every lookup turns it into an index through `index_of`. Taking a literal empties its slot
 * without erasing it, so the numbers in tokens handed out earlier stay right.
 */
#include "common/literals.h"

#include <utility>

#include "common/text.h"

namespace kur {
namespace {

constexpr std::size_t max_literal_text = 30;
constexpr std::string_view unknown_literal = "UNKNOWN";

std::optional<std::size_t> index_of(const literal_list& literals, std::string_view digits) {
    const auto number = static_cast<std::size_t>(leading_number(digits));
    // Zero, a number past the end and a slot already taken all give nothing, so a caller may
    // dereference the slot of a returned index unchecked.
    return number >= 1 && number <= literals.size() && literals[number - 1] ? std::optional{number - 1}
                                                                            : std::nullopt;
}

}  // namespace

std::string add_literal_node(literal_list& literals, std::string_view text) {
    literals.emplace_back(text.substr(0, max_literal_text));
    return '"' + std::to_string(literals.size());
}

std::string take_literal(literal_list& literals, std::string_view token) {
    const auto index = index_of(literals, token.substr(1));
    return index ? *std::exchange(literals[*index], std::nullopt) : std::string{unknown_literal};
}

std::optional<std::string_view> literal_text(const literal_list& literals, std::string_view token) {
    const auto index = index_of(literals, token.substr(1));
    // The view points into the list, so it must be used before a literal is added or taken.
    return index ? std::optional<std::string_view>{*literals[*index]} : std::nullopt;
}

std::string take_name(literal_list& literals, std::string_view text) {
    return std::string{is_literal_token(text) ? first_word(take_literal(literals, text)) : first_word(text)};
}

std::string copy_literals(std::string_view text, const literal_list& from, literal_list& to) {
    std::string copied;
    for (auto quote = text.find('"'); quote != npos; quote = text.find('"')) {
        const auto digits = leading_digits(text.substr(quote + 1));
        const std::string literal{literal_text(from, text.substr(quote)).value_or(unknown_literal)};
        copied += text.substr(0, quote);
        copied += add_literal_node(to, literal);
        // Drops the old token whole: with four literals already in `to`, `MOVE "3 TO X` becomes
        // `MOVE "5 TO X`.
        text.remove_prefix(quote + 1 + digits.size());
    }
    return copied.append(text);
}

}  // namespace kur
