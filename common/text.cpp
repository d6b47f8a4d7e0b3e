/*
 * Cuts text into pieces and builds new text. The functions that take text apart return views into
 * the caller's characters, so those characters must outlive the results; single_spaced, padded and
 * format return strings of their own. Splitting rests on one step: first_word finds the blank,
 * take_word moves the caller's view past it, and words and single_spaced repeat that until nothing
 * is left. Only a blank separates words, so a tab counts as part of one.
 */
#include "common/text.h"

#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace kur {

bool starts_with_any(std::string_view text, word_list prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [text](std::string_view prefix) { return begins_with(text, prefix); });
}

std::string_view before(std::string_view text, std::string_view keyword) {
    const auto at = text.find(keyword);
    // In "MOVE A TO B " the keyword " TO " is found at 6, so seven characters remain: "MOVE A ",
    // still in statement form.
    return at == npos ? text : text.substr(0, at + 1);
}

std::string_view before_first_of(std::string_view text, word_list keywords) {
    // The order of the list decides, not the place in the text, so the result may still contain a
    // keyword listed later.
    for (const std::string_view keyword : keywords) {
        if (contains(text, keyword)) {
            return before(text, keyword);
        }
    }
    return text;
}

std::optional<std::string_view> after(std::string_view text, std::string_view keyword) {
    const auto at = text.find(keyword);
    return at == npos ? std::nullopt : std::optional{text.substr(at + keyword.size())};
}

// A word is a few characters long, which a loop passes sooner than a call of memchr.
std::string_view first_word(std::string_view text) {
    return {text.begin(), std::find(text.begin(), text.end(), ' ')};
}

std::string_view after_first_word(std::string_view text) {
    take_word(text);
    return text;
}

std::string_view take_word(std::string_view& text) {
    const auto word = first_word(text);
    // The last word may have no blank behind it; the minimum keeps the removal within the text.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // Trimming before each test skips runs of blanks, so no empty word is taken and trailing
    // blanks end the loop.
    for (text = trim_left(text); !text.empty(); text = trim_left(text)) {
        found.push_back(take_word(text));
    }
    return found;
}

std::string single_spaced(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() + 1);
    for (text = trim_left(text); !text.empty(); text = trim_left(text)) {
        spaced += take_word(text);
        spaced += ' ';
    }
    return spaced;
}

std::string_view trim_left(std::string_view text, std::string_view characters) {
    while (!text.empty() && std::find(characters.begin(), characters.end(), text[0]) != characters.end()) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view trim_right(std::string_view text) {
    // In a text of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view leading_digits(std::string_view text) {
    return {text.begin(), std::find_if_not(text.begin(), text.end(), is_digit)};
}

int leading_number(std::string_view text) {
    const auto digits = leading_digits(text);
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars leaves the number at 0 when there are no digits, but also when the value
    // overflows, so overflow has to be told apart here.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : number;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string field(width, ' ');
    text.copy(field.data(), width);
    return field;
}

void replace_char(std::string& text, char to, char from) {
    for (char& c : text) {
        c = c == from ? to : c;  // without a branch, so that the compiler can take many at a time
    }
}

digits_text::digits_text(int number) : characters_{'0', '0', '0', '0', '0', '0'}, size_{6} {
    if (number >= 0 && number <= 999'999) {
        constexpr std::string_view pairs =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        // Works from the right, two digits a turn: 1234 gives "34", "12" and "00", hence 001234.
        for (std::size_t at = 6; at != 0; at -= 2, number /= 100) {
            const auto pair = static_cast<std::size_t>(number % 100) * 2;
            characters_[at - 2] = pairs[pair];
            characters_[at - 1] = pairs[pair + 1];
        }
        return;
    }
    // Negative numbers and those above 999,999 come here. A negative one passes all five
    // comparisons, so -5 becomes 00000-5. The longest 32-bit number takes 5 + 11 = 16 of the 20
    // characters.
    const std::size_t zeros =
        (number < 10) + (number < 100) + (number < 1'000) + (number < 10'000) + (number < 100'000);
    const auto end =
        std::to_chars(characters_.data() + zeros, characters_.data() + characters_.size(), number).ptr;
    size_ = static_cast<std::size_t>(end - characters_.data());
}

std::string format(const char* layout, ...) {
    std::va_list arguments;
    va_start(arguments, layout);
    const int length = std::vsnprintf(nullptr, 0, layout, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), ' ');
    // The measuring call has used up the argument list, so it is started anew for the writing.
    va_start(arguments, layout);
    std::vsnprintf(text.data(), text.size() + 1, layout, arguments);
    va_end(arguments);
    return text;
}

}  // namespace kur
