/*
 * Takes SELECT and OPEN statements apart and deletes reserved words from statement text.
 * parse_SELECT_entry() first uses delete_reserved_word() to strip optional words, so that the file
 * name and the ASSIGN name stand where first_word() finds them. parse_OPEN_statement() needs no
 * deletion: it remembers the last keyword it met and files each later word under it.
 */
#include "common/clauses.h"

#include <array>

namespace kur {
namespace {

std::string_view last_part(std::string_view name) {
    // Without a separator find_last_of() gives npos, and npos + 1 wraps to 0, which keeps the
    // whole name.
    return name.substr(name.find_last_of("- .") + 1, max_program_name);
}

std::optional<open_phrase> open_phrase_of(std::string_view word) {
    constexpr std::string_view keywords[] = {"INPUT", "OUTPUT", "EXTEND", "I-O"};
    const auto* found = std::ranges::find(keywords, word);
    // The position in `keywords` becomes the enumerator, so both must keep the same order.
    return found == std::end(keywords) ? std::nullopt
                                       : std::optional{static_cast<open_phrase>(found - keywords)};
}

// Like find(). An entry with a blank in front is looked for by the word behind the blank, as a text
// has far fewer of that word's first letter than of blanks.
std::size_t find_entry(std::string_view text, std::string_view entry, std::size_t from) {
    if (entry[0] != ' ') {
        return text.find(entry, from);
    }
    const auto word = entry.substr(1);
    // Starting at `from` + 1 makes sure that there is a character in front of the word to test.
    for (auto at = text.find(word, from + 1); at != npos; at = text.find(word, at + 1)) {
        if (text[at - 1] == ' ') {
            return at - 1;
        }
    }
    return npos;
}

}  // namespace

void delete_reserved_word(std::string& text, word_list entries) {
    // The lists are long and hardly an entry occurs, so most are ruled out by their first two characters.
    std::array<bool, 256> begins_word{};
    const auto slot = [&](char c) -> bool& { return begins_word[static_cast<unsigned char>(c)]; };
    for (std::size_t at = 1; at < text.size(); ++at) {
        slot(text[at]) |= !is_name_character(text[at - 1]);
    }
    for (const std::string_view entry : entries) {
        if (entry[0] == ' ' && !slot(entry[1])) {
            continue;
        }
        // The search resumes at the blank just put in, as it may begin the next match: "A TO TO B"
        // becomes "A TO B" and then "A B".
        for (auto at = find_entry(text, entry, 0); at != npos; at = find_entry(text, entry, at)) {
            text.replace(at, entry.size(), " ");
        }
    }
}

void delete_reserved_word_w_var(std::string& text, std::string_view entry) {
    for (auto at = text.find(entry); at != npos; at = text.find(entry, at)) {
        const auto rest = after_first_word(std::string_view{text}.substr(at + entry.size()));
        // With the entry " ON ", "A ON B C" has the rest "C": 8 - 1 - 1 = 6 characters go from
        // position 1, which leaves "A C".
        text.replace(at, text.size() - rest.size() - at, " ");
    }
}

std::optional<SELECT_entry> parse_SELECT_entry(statement_reader& reader) {
    std::string text = reader.statement_buffer;
    // " NOT OPTIONAL " has to come first; after " OPTIONAL " alone, NOT would be left behind and
    // taken for the file name.
    delete_reserved_word(text, {" NOT OPTIONAL ", " OPTIONAL "});

    const std::string_view file_name = first_word(after_first_word(text));
    auto operands = after(after_first_word(text), " ASSIGN ");
    if (!operands) {
        source_place place = reader.place();
        place.line = file_name.empty() ? 0 : place.line;
        data_message(reader.run, data_problem::bad_SELECT, place, reader.statement_buffer);
        return std::nullopt;
    }
    drop_prefix(*operands, "TO ");
    const std::string front = text.substr(0, text.size() - operands->size());

    // The blank in front lets the first operand match the entries too: "DISK INFILE" is searched
    // as " DISK INFILE" and ends as "INFILE".
    std::string rest = ' ' + std::string{*operands};
    delete_reserved_word(
        rest, {" EXTERNAL ", " DYNAMIC ", " LINE ", " ADVANCING ", " MULTIPLE ", " REEL ", " UNIT ", " DISK ",
               " FILE ", " KEYBOARD ", " DISPLAY ", " PRINTER ", " PRINTER-1 ", " FROM "});
    rest.erase(0, 1);

    // "DISK" stands as the DD name when the deletions leave nothing behind ASSIGN.
    SELECT_entry entry{std::string{file_name.substr(0, max_data_name)}, "DISK", front};
    if (is_literal_token(rest)) {
        entry.DD_name = last_part(take_literal(reader.member->literals, rest));
        entry.remaining_text += rest;
    } else if (!rest.empty()) {
        entry.DD_name = last_part(first_word(rest));
        entry.remaining_text += first_word(rest);
    }
    return entry;
}

// Words before the first keyword, such as OPEN itself, are passed over. The names are views into
// `statement`, which must outlive the result.
std::vector<opened_file> parse_OPEN_statement(std::string_view statement) {
    std::vector<opened_file> files;
    std::optional<open_phrase> phrase;
    for (const std::string_view word : words(statement)) {
        if (const auto keyword = open_phrase_of(word)) {
            phrase = keyword;
        } else if (phrase) {
            files.push_back({*phrase, word.substr(0, max_data_name)});
        }
    }
    // A stable sort keeps reading order within a phrase: "OPEN OUTPUT A INPUT B C" gives B, C, A.
    std::ranges::stable_sort(files, {}, &opened_file::phrase);
    return files;
}

}  // namespace kur
