#include "common/replacing.h"

#include "common/text.h"

namespace kur {
namespace {

constexpr std::string_view delimiter = "==";
constexpr std::size_t max_replaced_statement = 6400;

enum class operand_kind { pseudo_text, literal, word };

struct operand {
    std::string_view text;  // literals as tokens of the member that holds the COPY statement
    operand_kind kind;
};

// Takes an operand and the blank behind it.
std::optional<operand> take_operand(std::string_view& phrase) {
    if (drop_prefix(phrase, delimiter)) {
        // The closing delimiter ends a word, so the last '=' of "===" belongs to it.
        auto end = phrase.find("== ");
        if (end == npos) {
            return std::nullopt;
        }
        const auto text = trim_right(trim_left(phrase.substr(0, end)));
        phrase.remove_prefix(end + delimiter.size() + 1);
        return operand{text, operand_kind::pseudo_text};
    }
    const auto word = take_word(phrase);
    if (word.empty()) {
        return std::nullopt;
    }
    return operand{word, is_literal_token(word) ? operand_kind::literal : operand_kind::word};
}

// The operand's text for `pair`: its literals become tokens of the pair's own list, except that a
// literal operand stands for its bare text where `as_literal` is false.
std::string operand_text(const operand& operand, bool as_literal, const literal_list& literals,
                         REPLACING_node& pair) {
    if (operand.kind == operand_kind::literal && !as_literal) {
        return std::string{literal_text(literals, operand.text).value_or("")};
    }
    return copy_literals(operand.text, literals, pair.literals);
}

bool is_inside_literal_token(std::string_view text, std::size_t at) {
    while (at > 0 && is_digit(text[at])) {
        --at;
    }
    return text[at] == '"';
}

std::size_t token_size(std::string_view token) {
    return 1 + leading_digits(token.substr(1)).size();
}

// Where a match of the pair's from-text that begins at `at` ends, if there is one. A literal of the
// from-text matches a literal with the same text, whatever its number.
std::optional<std::size_t> match_end(std::string_view text, std::size_t at, const REPLACING_node& pair,
                                     const literal_list& literals) {
    std::string_view from = pair.from_text;
    for (auto quote = from.find('"'); quote != npos; quote = from.find('"')) {
        if (text.substr(at, quote) != from.substr(0, quote)) {
            return std::nullopt;
        }
        at += quote;
        from.remove_prefix(quote);
        const auto wanted = literal_text(pair.literals, from);
        if (at == text.size() || text[at] != '"' || !wanted ||
            wanted != literal_text(literals, text.substr(at))) {
            return std::nullopt;
        }
        at += token_size(text.substr(at));
        from.remove_prefix(token_size(from));
    }
    return text.substr(at).starts_with(from) ? std::optional{at + from.size()} : std::nullopt;
}

bool is_match(std::string_view text, std::size_t at, std::size_t end, std::string_view from) {
    // Nor is the literal of X"1 one of its own.
    const bool joined_in_front = (is_letter_or_digit(from.front()) || is_literal_token(from)) && at > 0 &&
                                 is_name_character(text[at - 1]);
    // The X of X"1, a hexadecimal literal, is no word of its own.
    const bool joined_behind = is_letter_or_digit(from.back()) && end < text.size() &&
                               (is_name_character(text[end]) || text[end] == '"');
    const bool in_literal = !is_literal_token(from) && is_inside_literal_token(text, at);
    return !joined_in_front && !joined_behind && !in_literal;
}

std::string replace_word_by_word(std::string_view text, const REPLACING_node& pair, literal_list& literals) {
    // Each match begins with the from-text's words up to its first literal, and that literal's quote.
    const std::string_view from = pair.from_text;
    const std::string_view lead = from.substr(0, std::min(from.find('"'), from.size() - 1) + 1);
    std::string replaced;
    std::size_t copied = 0;
    for (auto at = text.find(lead); at != npos && replaced.size() <= max_replaced_statement;
         at = text.find(lead, std::max(at + 1, copied))) {
        const auto end = match_end(text, at, pair, literals);
        if (end && is_match(text, at, *end, from)) {
            replaced += text.substr(copied, at - copied);
            replaced += copy_literals(pair.to_text, pair.literals, literals);
            copied = *end;
        }
    }
    return replaced.append(text.substr(copied));
}

}  // namespace

std::optional<std::vector<REPLACING_node>> save_REPLACING_text(std::string_view phrase,
                                                               literal_list& literals) {
    std::vector<REPLACING_node> pairs;
    while (!phrase.empty()) {
        const auto from = take_operand(phrase);
        const auto to = from && drop_prefix(phrase, "BY ") ? take_operand(phrase) : std::nullopt;
        if (!to || (from->kind == operand_kind::pseudo_text && to->kind != operand_kind::pseudo_text)) {
            return std::nullopt;
        }
        const bool literal_operand = from->kind == operand_kind::literal;
        REPLACING_node& pair = pairs.emplace_back();
        pair.from_text = operand_text(*from, true, literals, pair);
        pair.to_text = operand_text(*to, literal_operand, literals, pair);
        // A literal operand also replaces a word with its text, by the to-operand's bare text.
        if (literal_operand) {
            REPLACING_node& word_pair = pairs.emplace_back();
            word_pair.from_text = operand_text(*from, false, literals, word_pair);
            word_pair.to_text = operand_text(*to, false, literals, word_pair);
            if (contains(word_pair.from_text, "\"")) {
                pairs.pop_back();
            }
        }
    }
    return pairs;
}

std::optional<std::string> apply_REPLACING(std::string_view text, CALL_save_member_info& member) {
    std::string replaced{text};
    for (const REPLACING_node& pair : member.REPLACING_list) {
        if (!pair.from_text.empty() && !pair.to_text.empty()) {
            replaced = replace_word_by_word(replaced, pair, member.literals);
            if (replaced.size() > max_replaced_statement) {
                return std::nullopt;
            }
        }
    }
    return single_spaced(replaced);
}

}  // namespace kur
