/*
 * Reads clauses out of an entry's text by taking its words from left to right until a keyword is
 * found; the operand is then whatever follows. Nothing is kept between calls, so the functions can
 * be used in any order on the same entry. The names and literals returned as views point into the
 * text passed in, which must outlive them. Storage is found in two steps: PIC_function() counts
 * positions, and usage_size() turns them into bytes.
 */
#include "parser/data/data_clauses.h"

#include <limits>

#include "common/text.h"

namespace kur::parser {
namespace {

// The text behind the first word that is one of the keywords.
std::optional<std::string_view> after_word(std::string_view clauses, word_list keywords) {
    // take_word() shortens clauses, so on a match the view already stands behind the keyword. An
    // empty view means that the keyword was the last word, nullopt that it is absent;
    // VALUE_literal() relies on the difference.
    while (!clauses.empty()) {
        if (is_one_of(take_word(clauses), keywords)) {
            return clauses;
        }
    }
    return std::nullopt;
}

std::optional<usage_kind> usage_of(std::string_view word) {
    if (word == "PACKED-DECIMAL") {
        return usage_kind::packed;
    }
    if (is_one_of(word, {"BINARY", "COMP", "COMPUTATIONAL"})) {
        return usage_kind::binary;
    }
    // COMP-3 leaves "3" and gives packed. COMP-10 leaves two characters and names no usage. COMP-7
    // gives the value 7, which has no enumerator and ends in the default of usage_size().
    if ((drop_prefix(word, "COMP-") || drop_prefix(word, "COMPUTATIONAL-")) && word.size() == 1 &&
        is_digit(word[0])) {
        return static_cast<usage_kind>(word[0] - '0');
    }
    return word == "DISPLAY" ? std::optional{usage_kind::display} : std::nullopt;
}

// Narrower than is_clause_keyword(): COL, LINE and their like make good index names.
bool ends_index_names(std::string_view word) {
    return usage_of(word) || is_one_of(word, {"ASCENDING", "BLANK", "DEPENDING", "DESCENDING", "INDEX",
                                              "JUST", "JUSTIFIED", "PIC", "PICTURE", "POINTER", "REDEFINES",
                                              "SIGN", "SYNC", "SYNCHRONIZED", "USAGE", "VALUE", "VALUES"});
}

}  // namespace

bool is_clause_keyword(std::string_view word) {
    // clang-format off
    static constexpr std::string_view keywords[] = {
        "AUTO", "AUTO-SKIP", "BACKGROUND-COLOR", "BACKGROUND-COLOUR", "BEEP", "BELL", "BINARY", "BLANK",
        "BLINK", "COL", "COLUMN", "COMP", "COMP-1", "COMP-2", "COMP-3", "COMP-4", "COMP-5", "COMPUTATIONAL",
        "COMPUTATIONAL-1", "COMPUTATIONAL-2", "COMPUTATIONAL-3", "COMPUTATIONAL-4", "COMPUTATIONAL-5",
        "CONTROL", "DISPLAY", "EMPTY-CHECK", "ERASE", "FOREGROUND-COLOR", "FOREGROUND-COLOUR", "FULL", "GRID",
        "GROUP", "HIGHLIGHT", "INDEX", "JUST", "JUSTIFIED", "LEFTLINE", "LENGTH-CHECK", "LINE", "NEXT",
        "NO-ECHO", "OCCURS", "OVERLINE", "PACKED-DECIMAL", "PIC", "PICTURE", "POINTER", "PROMPT", "REDEFINES",
        "REQUIRED", "REVERSE-VIDEO", "SECURE", "SIGN", "SIZE", "SOURCE", "SUM", "SYNC", "SYNCHRONIZED",
        "TYPE", "UNDERLINE", "USAGE", "VALUE", "ZERO-FILL",
    };
    // clang-format on
    static_assert(std::ranges::is_sorted(keywords));
    // The search needs sorted keywords: a new one must go in its alphabetical place, or the
    // assertion above stops the build.
    return std::ranges::binary_search(keywords, word);
}

// S9(5)V99 comes to 7: nothing for S, 5 for the repeated 9, nothing for V and 1 for each 9 behind
// it. A bracket that is never closed counts as 0 and ends the scan. The sum is kept in 64 bits, so
// that large repeat counts are clamped at the end instead of overflowing on the way.
std::int32_t PICTURE_len(std::string_view picture) {
    std::int64_t length = 0;
    while (!picture.empty()) {
        const char symbol = picture[0];
        picture.remove_prefix(1);
        int count = 1;
        if (drop_prefix(picture, "(")) {
            const auto rest = after(picture, ")");
            count = rest ? leading_number(picture) : 0;
            picture = rest.value_or("");
        }
        length += symbol == 'S' || symbol == 'V' || symbol == 'P' ? 0 : count;
    }
    return saturated(length);
}

std::int32_t PIC_function(std::string_view clauses) {
    std::string_view picture = after_word(clauses, {"PIC", "PICTURE"}).value_or("");
    drop_prefix(picture, "IS ");
    return PICTURE_len(first_word(picture));
}

// The first word that names a usage decides, whether or not the word USAGE stands before it.
std::optional<usage_kind> COMPUTATIONAL_ck(std::string_view clauses) {
    while (!clauses.empty()) {
        if (const auto usage = usage_of(take_word(clauses))) {
            return usage;
        }
    }
    return std::nullopt;
}

std::int32_t usage_size(std::int32_t picture_length, usage_kind usage) {
    const std::int32_t digits = picture_length;
    switch (usage) {
        case usage_kind::display: return picture_length;
        case usage_kind::long_float: return 8;
        // Two digits share a byte and the sign takes half of one: 4 or 5 digits need 3 bytes, 17
        // need 9. A count outside 1 to 17 gets the fixed size of 10.
        case usage_kind::packed: return digits >= 1 && digits <= 17 ? digits / 2 + 1 : 10;
        case usage_kind::binary:
        // The size goes up in steps: 4 digits fit in 2 bytes, 5 to 9 in 4, and 10 or more take 8.
        case usage_kind::native_binary: return digits <= 4 ? 2 : digits <= 9 ? 4 : 8;
        default: return 4;
    }
}

std::optional<std::string_view> REDEFINES_function(std::string_view clauses) {
    const auto name = first_word(after_word(clauses, {"REDEFINES"}).value_or(""));
    return name.empty() ? std::nullopt : std::optional{name.substr(0, max_data_name)};
}

OCCURS_clause OCCURS_function(std::string_view clauses) {
    OCCURS_clause clause;
    std::string_view rest = after_word(clauses, {"OCCURS"}).value_or("");
    if (rest.empty()) {
        return clause;
    }
    const auto count = take_word(rest);
    // For OCCURS 1 TO 50 TIMES count holds "1" and rest begins with TO, so the number behind it,
    // 50, is used. For OCCURS 10 TIMES there is no TO and count itself is read.
    clause.occurrences = leading_number(drop_prefix(rest, "TO ") ? rest : count);

    rest = after_word(rest, {"INDEXED"}).value_or("");
    drop_prefix(rest, "BY ");
    // The list of names has no end mark of its own, so it runs up to the next clause: INDEXED BY
    // I1 I2 PIC X gives I1 and I2. Without INDEXED, rest is empty and no name is added.
    while (!rest.empty() && !ends_index_names(first_word(rest))) {
        clause.index_names.push_back(take_word(rest).substr(0, max_data_name));
    }
    return clause;
}

std::optional<RENAMES_clause> RENAMES_function(std::string_view clauses) {
    const std::string_view names = after_word(clauses, {"RENAMES"}).value_or("");
    if (names.empty()) {
        return std::nullopt;
    }
    // A THRU B gives A and B. Without THRU, nothing is left behind first, so last is empty and the
    // one name serves as both ends.
    const auto first = before_first_of(names, {" THROUGH ", " THRU "});
    const auto last = first_word(after_first_word(names.substr(first.size())));
    const auto first_name = trim_right(first).substr(0, max_data_name);
    return RENAMES_clause{first_name, last.empty() ? first_name : last.substr(0, max_data_name)};
}

std::optional<std::string_view> VALUE_literal(std::string_view clauses) {
    const auto quote = clauses.find('"');
    return quote != npos && after_word(clauses, {"VALUE", "VALUES"}) ? std::optional{clauses.substr(quote)}
                                                                     : std::nullopt;
}

bool is_program_literal(std::string_view text) {
    constexpr std::size_t min_length = 4;
    // The size is tested first so that text[0] exists. PAY1 passes; PAY-1 fails for its hyphen and
    // 1PAY for its leading digit.
    return text.size() >= min_length && text.size() <= max_program_name && is_letter(text[0]) &&
           std::ranges::all_of(text, is_letter_or_digit) &&
           !is_one_of(text, {"YES", "NO", "EOF", "TRUE", "FALSE"});
}

std::int32_t saturated(std::int64_t size) {
    using limits = std::numeric_limits<std::int32_t>;
    // Clamping has to come before the cast, which would otherwise wrap: 3000000000 becomes
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(size, limits::min(), limits::max()));
}

}  // namespace kur::parser
