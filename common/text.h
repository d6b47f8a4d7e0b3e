// The vocabulary for taking text apart. A statement is upper-case words, each followed by one blank, so
// a keyword is looked for with a blank on both sides: " TO ".
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kur {

inline constexpr std::size_t npos = std::string_view::npos;

// Program, entry and DD names.
inline constexpr std::size_t max_program_name = 8;
// Data, file and procedure names.
inline constexpr std::size_t max_data_name = 30;

using word_list = std::initializer_list<std::string_view>;

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool is_letter_or_digit(char c) {
    return is_letter(c) || is_digit(c);
}

constexpr bool is_name_character(char c) {
    return is_letter_or_digit(c) || c == '-';
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

// Like starts_with(). Most words that the reader and the handlers compare differ in their first
// character, and this tells so without a call of memcmp.
inline bool begins_with(std::string_view text, std::string_view prefix) {
    return prefix.empty() || (!text.empty() && text[0] == prefix[0] && text.starts_with(prefix));
}

inline bool is_one_of(std::string_view word, word_list words) {
    return std::any_of(words.begin(), words.end(), [word](std::string_view candidate) {
        return candidate.size() == word.size() && begins_with(word, candidate);
    });
}

bool starts_with_any(std::string_view text, word_list prefixes);

// Removes the prefix when the text begins with it, and says whether it did.
inline bool drop_prefix(std::string_view& text, std::string_view prefix) {
    const bool present = begins_with(text, prefix);
    text.remove_prefix(present ? prefix.size() : 0);
    return present;
}

// The text up to and including the keyword's leading blank; all of it when the keyword is absent.
std::string_view before(std::string_view text, std::string_view keyword);

// Like before(), at the first keyword of the list that occurs at all.
std::string_view before_first_of(std::string_view text, word_list keywords);

// The text behind the keyword's first occurrence.
std::optional<std::string_view> after(std::string_view text, std::string_view keyword);

// The text up to its first blank, and the text behind that blank.
std::string_view first_word(std::string_view text);
std::string_view after_first_word(std::string_view text);

// Removes the first word with its blank, and gives the word.
std::string_view take_word(std::string_view& text);

std::vector<std::string_view> words(std::string_view text);

// Statement form: no leading blank, and exactly one blank behind each word.
std::string single_spaced(std::string_view text);

std::string_view trim_left(std::string_view text, std::string_view characters = " ");
std::string_view trim_right(std::string_view text);

std::string_view leading_digits(std::string_view text);

// The value of the leading digits: 0 without any, and INT_MAX when they are more than that.
int leading_number(std::string_view text);

// Left-justified in exactly `width` characters.
std::string padded(std::string_view text, std::size_t width);

// Replaces every `from` by `to`.
void replace_char(std::string& text, char to, char from);

// A number zero-padded to at least six digits, as the view files hold element and line numbers. Each
// line of them has several, so the text is kept off the heap.
class digits_text {
public:
    explicit digits_text(int number);
    operator std::string_view() const { return {characters_.data(), size_}; }
    char front() const { return characters_[0]; }

private:
    std::array<char, 20> characters_;
    std::size_t size_;
};

inline digits_text six_digits(int number) {
    return digits_text{number};
}

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* layout, ...);

}  // namespace kur
