/*
 * Turns a word into the number of a verb of COBOL, CICS or SQL. The number is the verb's index in
 * its table, cast to the enumeration, so the order of a table and the values of its enumerators
 * must change together. For COBOL, two arrays computed at compile time group the verbs by shape,
 * and a lookup compares the word with its own group; the other two tables are searched from the
 * front. COBOL_verb_code puts the special cases around that lookup: NOTE, a closing period, and
 * words that belong to the statement before them.
 */
#include "common/verb_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "common/text.h"

namespace kur {
namespace {

// A verb inserted in the middle shifts the numbers of those behind it. The END- words stand
// together from 17 to 39, the range that END_ACCEPT and END_WRITE mark out in the enumeration;
// END-EXEC lies within it.
constexpr std::string_view COBOL_verb_table[] = {
    "ACCEPT",     "ADD",          "ALTER",        "CALL",        "CANCEL",       "CHAIN",
    "CLOSE",      "COMMIT",       "COMPUTE",      "CONTINUE",    "DELETE",       "DISABLE",
    "DISPLAY",    "DIVIDE",       "ELSE",         "ENABLE",      "END",          "END-ACCEPT",
    "END-ADD",    "END-CALL",     "END-CHAIN",    "END-COMPUTE", "END-DELETE",   "END-DISPLAY",
    "END-DIVIDE", "END-EVALUATE", "END-EXEC",     "END-IF",      "END-MULTIPLY", "END-PERFORM",
    "END-READ",   "END-RECEIVE",  "END-RETURN",   "END-REWRITE", "END-SEARCH",   "END-START",
    "END-STRING", "END-SUBTRACT", "END-UNSTRING", "END-WRITE",   "ENTER",        "ENTRY",
    "EVALUATE",   "EXAMINE",      "EXEC",         "EXECUTE",     "EXHIBIT",      "EXIT",
    "GENERATE",   "GO",           "GOBACK",       "IF",          "INITIALIZE",   "INITIATE",
    "INSPECT",    "MERGE",        "MOVE",         "MULTIPLY",    "NEXT",         "NOTE",
    "OPEN",       "OTHERWISE",    "PERFORM",      "PURGE",       "READ",         "READY",
    "RECEIVE",    "RELEASE",      "RESET",        "RETURN",      "REWRITE",      "ROLLBACK",
    "SEARCH",     "SEEK",         "SEND",         "SET",         "SORT",         "START",
    "STOP",       "STRING",       "SUBTRACT",     "SUPPRESS",    "TERMINATE",    "THEN",
    "TRACE",      "TRANSFORM",    "UNLOCK",       "UNSTRING",    "USE",          "WHEN",
    "WRITE",
};

constexpr std::string_view CICS_verb_table[] = {
    "ABEND",     "ADDRESS",  "CANCEL",       "DELETE", "DELETEQ", "DEQ",     "ENDBR",
    "ENQ",       "FREEMAIN", "GETMAIN",      "HANDLE", "JOURNAL", "LINK",    "LOAD",
    "READ",      "READNEXT", "READPREV",     "READQ",  "RECEIVE", "RESETBR", "RETRIEVE",
    "RETURN",    "REWRITE",  "ROUTE",        "SEND",   "START",   "STARTBR", "SUSPEND",
    "SYNCPOINT", "UNLOCK",   "WAIT_JOURNAL", "WRITE",  "WRITEQ",  "XCTL",
};

constexpr std::string_view SQL_verb_table[] = {
    "ALTER",   "BEGIN",  "CLOSE",    "COMMENT", "COMMIT", "CONNECT", "CREATE",
    "DECLARE", "DELETE", "DESCRIBE", "DROP",    "END",    "EXECUTE", "EXPLAIN",
    "FETCH",   "GRANT",  "INCLUDE",  "INSERT",  "LABEL",  "LOCK",    "OPEN",
    "PREPARE", "REVOKE", "ROLLBACK", "SELECT",  "SET",    "UPDATE",  "WHENEVER",
};

// The longest verbs, such as END-UNSTRING, have 12 characters; the thirteenth leaves room for a
// period behind the word.
constexpr std::size_t max_verb_length = 13;

template <class Verb>
Verb find_verb_entry(std::span<const std::string_view> table, std::string_view word) {
    const auto entry = std::ranges::find(table, word);
    return entry == table.end() ? Verb::none : static_cast<Verb>(entry - table.begin());
}

// Every word of the PROCEDURE DIVISION is looked up, and few are verbs. The verbs are indexed by their
// first character and their length, which few words share with more than one verb.
constexpr std::size_t verb_shape(std::string_view word) {
    // Each first character owns 14 numbers in a row, for the lengths 0 to 13: ADD has 65 * 14 + 3
    // = 913. A longer word would run into the next character's numbers, and an empty one has no
    // first character to read. The cast keeps characters above 127 from turning negative.
    return static_cast<unsigned char>(word[0]) * (max_verb_length + 1) + word.size();
}

constexpr std::size_t verb_shapes = 256 * (max_verb_length + 1);

// COBOL_verbs_by_shape holds the verbs' numbers shape by shape: those of shape s stand from
// COBOL_verb_shape_starts[s] up to COBOL_verb_shape_starts[s + 1].
static_assert(std::ranges::all_of(COBOL_verb_table,
                                  [](std::string_view verb) { return verb.size() <= max_verb_length; }));
constexpr auto COBOL_verb_shape_starts = [] {
    std::array<std::uint8_t, verb_shapes + 1> starts{};
    for (const std::string_view verb : COBOL_verb_table) {
        // Counted one place higher, so that the sums below turn the count of a shape into the
        // start of the next. ADD has the lowest shape in the table, so starts[913] stays 0 and
        // starts[914] becomes 1.
        ++starts[verb_shape(verb) + 1];
    }
    for (std::size_t shape = 1; shape < starts.size(); ++shape) {
        starts[shape] = static_cast<std::uint8_t>(starts[shape] + starts[shape - 1]);
    }
    return starts;
}();

constexpr auto COBOL_verbs_by_shape = [] {
    std::array<std::uint8_t, std::size(COBOL_verb_table)> numbers{};
    // A copy, because filling moves each start on to the next free place, while the lookup needs
    // the starts unchanged. READY and RESET share a shape and so get neighbouring places, holding
    // 65 and 68.
    auto next = COBOL_verb_shape_starts;
    for (std::size_t number = 0; number < numbers.size(); ++number) {
        numbers[next[verb_shape(COBOL_verb_table[number])]++] = static_cast<std::uint8_t>(number);
    }
    return numbers;
}();

// Whether the word begins with the verb. One of the verb's shape has its length, so this tells them equal
// without comparing the lengths again.
bool has_characters_of(std::string_view word, std::string_view verb) {
    // Reads as many characters of the word as the verb has, so the caller must know that the word
    // is long enough.
    return std::equal(verb.begin(), verb.end(), word.begin());
}

COBOL_verb find_COBOL_verb(std::string_view word) {
    // A lone period is empty once COBOL_verb_code has removed it.
    if (word.empty()) {
        return COBOL_verb::none;
    }
    const std::size_t shape = verb_shape(word);
    for (std::size_t at = COBOL_verb_shape_starts[shape]; at < COBOL_verb_shape_starts[shape + 1]; ++at) {
        if (const auto number = COBOL_verbs_by_shape[at]; has_characters_of(word, COBOL_verb_table[number])) {
            return static_cast<COBOL_verb>(number);
        }
    }
    return COBOL_verb::none;
}

// The text of a NOTE may follow the word without a blank.
bool begins_NOTE(std::string_view word) {
    constexpr std::string_view NOTE = "NOTE";
    // "NOTE." and "NOTE*A" count as NOTE, while "NOTES" and "NOTE-1" are ordinary names.
    return word.size() >= NOTE.size() && has_characters_of(word, NOTE) &&
           (word.size() == NOTE.size() || !is_name_character(word[NOTE.size()]));
}

}  // namespace

COBOL_verb COBOL_verb_code(std::string_view word, std::string_view statement) {
    // Beyond this length a shape is no longer unique and could lie outside the arrays.
    if (word.size() > max_verb_length) {
        return COBOL_verb::none;
    }
    if (begins_NOTE(word)) {
        return COBOL_verb::NOTE;
    }
    word.remove_suffix(word.ends_with('.') ? 1 : 0);
    const auto verb = find_COBOL_verb(word);
    // Only the beginning of the statement is looked at. Behind "SEARCH T AT" the word END is no
    // verb, but NEXT behind a SEARCH still is one.
    const bool belongs_to_statement =
        (verb == COBOL_verb::END && starts_with_any(statement, {"READ", "RETURN", "SEARCH"})) ||
        (verb == COBOL_verb::NEXT && statement.starts_with("READ"));
    return belongs_to_statement ? COBOL_verb::none : verb;
}

CICS_verb CICS_verb_code(std::string_view word) {
    // The word must match in full; unlike in COBOL_verb_code, a period behind it is not removed.
    return find_verb_entry<CICS_verb>(CICS_verb_table, word);
}

SQL_verb SQL_verb_code(std::string_view word) {
    return find_verb_entry<SQL_verb>(SQL_verb_table, word);
}

}  // namespace kur
