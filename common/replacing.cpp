#include "common/replacing.h"

#include "common/text.h"

namespace kur {
namespace {

constexpr std::string_view delimiter = "==";
constexpr std::size_t max_replaced_statement = 6400;

struct operand {
    std::string text;
    bool is_pseudo_text = false;
};

// Takes an operand and the blank behind it. A literal stands for its bare text.
std::optional<operand> take_operand(std::string_view& phrase, literal_list& literals) {
    if (drop_prefix(phrase, delimiter)) {
        // The closing delimiter ends a word, so the last '=' of "===" belongs to it.
        auto end = phrase.find("== ");
        if (end == npos) {
            return std::nullopt;
        }
        const auto text = trim_right(trim_left(phrase.substr(0, end)));
        phrase.remove_prefix(end + delimiter.size() + 1);
        return operand{std::string{text}, true};
    }
    const auto word = take_word(phrase);
    if (word.empty()) {
        return std::nullopt;
    }
    return operand{is_literal_token(word) ? take_literal(literals, word) : std::string{word}};
}

bool is_inside_literal_token(std::string_view text, std::size_t at) {
    while (at > 0 && is_digit(text[at])) {
        --at;
    }
    return text[at] == '"';
}

bool is_match(std::string_view text, std::size_t at, std::string_view from) {
    const std::size_t end = at + from.size();
    const bool joined_in_front =
        is_letter_or_digit(from.front()) && at > 0 && is_name_character(text[at - 1]);
    // The X of X"1, a hexadecimal literal, is no word of its own either.
    const bool joined_behind = is_letter_or_digit(from.back()) && end < text.size() &&
                               (is_name_character(text[end]) || text[end] == '"');
    return !joined_in_front && !joined_behind && !is_inside_literal_token(text, at);
}

std::string replace_word_by_word(std::string_view text, const REPLACING_node& pair, literal_list& literals) {
    std::string replaced;
    std::size_t copied = 0;
    for (auto at = text.find(pair.from_text); at != npos && replaced.size() <= max_replaced_statement;
         at = text.find(pair.from_text, std::max(at + 1, copied))) {
        if (is_match(text, at, pair.from_text)) {
            replaced += text.substr(copied, at - copied);
            replaced += copy_literals(pair.to_text, pair.literals, literals);
            copied = at + pair.from_text.size();
        }
    }
    return replaced.append(text.substr(copied));
}

}  // namespace

std::optional<std::vector<REPLACING_node>> save_REPLACING_text(std::string_view phrase,
                                                               literal_list& literals) {
    std::vector<REPLACING_node> pairs;
    while (!phrase.empty()) {
        const auto from = take_operand(phrase, literals);
        const auto to = from && drop_prefix(phrase, "BY ") ? take_operand(phrase, literals) : std::nullopt;
        if (!to || (from->is_pseudo_text && !to->is_pseudo_text)) {
            return std::nullopt;
        }
        REPLACING_node& pair = pairs.emplace_back(REPLACING_node{from->text, to->text, {}});
        if (to->is_pseudo_text) {
            pair.to_text = copy_literals(to->text, literals, pair.literals);
        }
    }
    return pairs;
}

std::optional<std::string> apply_REPLACING(std::string_view text, CALL_save_member_info& member) {
    std::string replaced{text};
    for (const REPLACING_node& pair : member.REPLACING_list) {
        if (!pair.from_text.empty() && !pair.to_text.empty() && !contains(pair.from_text, "\"")) {
            replaced = replace_word_by_word(replaced, pair, member.literals);
            if (replaced.size() > max_replaced_statement) {
                return std::nullopt;
            }
        }
    }
    return single_spaced(replaced);
}

}  // namespace kur
