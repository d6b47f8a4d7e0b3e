#include "common/verb_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "common/text.h"

namespace kur {
namespace {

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

constexpr std::size_t max_verb_length = 13;

template <class Verb>
Verb find_verb_entry(std::span<const std::string_view> table, std::string_view word) {
    const auto entry = std::ranges::find(table, word);
    return entry == table.end() ? Verb::none : static_cast<Verb>(entry - table.begin());
}

// Every word of the PROCEDURE DIVISION is looked up, and few are verbs. Bit n of the entry for a
// character says whether a verb of length n begins with it.
constexpr auto COBOL_verb_lengths = [] {
    std::array<std::uint16_t, 256> lengths{};
    for (const std::string_view verb : COBOL_verb_table) {
        lengths[static_cast<unsigned char>(verb[0])] |= static_cast<std::uint16_t>(1U << verb.size());
    }
    return lengths;
}();

bool may_be_COBOL_verb(std::string_view word) {
    return !word.empty() && (COBOL_verb_lengths[static_cast<unsigned char>(word[0])] >> word.size() & 1) != 0;
}

// The table is in alphabetical order, so the verbs of one first letter stand together: those of
// character c from COBOL_verb_starts[c] up to COBOL_verb_starts[c + 1].
static_assert(std::ranges::is_sorted(COBOL_verb_table));
static_assert(std::ranges::all_of(COBOL_verb_table, [](std::string_view verb) { return verb.size() >= 2; }));
constexpr auto COBOL_verb_starts = [] {
    std::array<std::uint8_t, 257> starts{};
    for (const std::string_view verb : COBOL_verb_table) {
        ++starts[static_cast<unsigned char>(verb[0]) + 1];
    }
    for (std::size_t c = 1; c < starts.size(); ++c) {
        starts[c] = static_cast<std::uint8_t>(starts[c] + starts[c - 1]);
    }
    return starts;
}();

COBOL_verb find_COBOL_verb(std::string_view word) {
    const auto first = static_cast<unsigned char>(word[0]);
    const std::span<const std::string_view> same_letter{COBOL_verb_table + COBOL_verb_starts[first],
                                                        COBOL_verb_table + COBOL_verb_starts[first + 1]};
    // Data names share first letters with verbs, and often their length too, but seldom the second letter.
    const auto entry = std::ranges::find_if(same_letter, [word](std::string_view verb) {
        return verb.size() == word.size() && verb[1] == word[1] && verb == word;
    });
    return entry == same_letter.end()
               ? COBOL_verb::none
               : static_cast<COBOL_verb>(COBOL_verb_starts[first] + (entry - same_letter.begin()));
}

// The text of a NOTE may follow the word without a blank.
bool begins_NOTE(std::string_view word) {
    return drop_prefix(word, "NOTE") && (word.empty() || !is_name_character(word[0]));
}

}  // namespace

COBOL_verb COBOL_verb_code(std::string_view word, std::string_view statement) {
    if (word.size() > max_verb_length) {
        return COBOL_verb::none;
    }
    if (begins_NOTE(word)) {
        return COBOL_verb::NOTE;
    }
    word.remove_suffix(word.ends_with('.') ? 1 : 0);
    if (!may_be_COBOL_verb(word)) {
        return COBOL_verb::none;
    }
    const auto verb = find_COBOL_verb(word);
    const bool belongs_to_statement =
        (verb == COBOL_verb::END && starts_with_any(statement, {"READ", "RETURN", "SEARCH"})) ||
        (verb == COBOL_verb::NEXT && statement.starts_with("READ"));
    return belongs_to_statement ? COBOL_verb::none : verb;
}

CICS_verb CICS_verb_code(std::string_view word) {
    return find_verb_entry<CICS_verb>(CICS_verb_table, word);
}

SQL_verb SQL_verb_code(std::string_view word) {
    return find_verb_entry<SQL_verb>(SQL_verb_table, word);
}

}  // namespace kur
