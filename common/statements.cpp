#include "common/statements.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/logical_lines.h"
#include "common/replacing.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

// The index that a statement's last character may have before a further word makes it too long.
constexpr std::size_t statement_limit = 6320;

enum class gathered {
    statement,   // it stands in `statement_buffer`
    nothing,     // words were passed over; try again
    member_end,  // reading cannot go on
};

// ---- Words ----

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::array<bool, 256> character_set(std::string_view characters) {
    std::array<bool, 256> set{};
    for (const unsigned char c : characters) {
        set[c] = true;
    }
    return set;
}

// Most of a logical line is blanks between words, so these are looked up rather than compared.
constexpr auto separators = character_set(" \t,;");

bool is_separator(char c) {
    return separators[static_cast<unsigned char>(c)];
}

bool ends_sentence(std::string_view word) {
    return word.ends_with('.');
}

bool is_END_EXEC(std::string_view word) {
    return word == "END-EXEC" || word == "END-EXEC.";
}

bool expects_picture(std::string_view statement) {
    if (statement.ends_with(" IS ")) {
        statement.remove_suffix(3);
    }
    return statement.ends_with(" PIC ") || statement.ends_with(" PICTURE ") ||
           statement.ends_with("==PIC ") || statement.ends_with("==PICTURE ");
}

// Whether the word that begins at `start` ends before `at`.
bool ends_word(const statement_reader& reader, std::string_view line, std::size_t start, std::size_t at) {
    switch (line[at]) {
        case ',':
            return at + 1 == line.size() || is_blank(line[at + 1]) ||
                   !expects_picture(reader.statement_buffer);
        case '(': return is_one_of(line.substr(start, at - start), {"IF", "EVALUATE", "WHEN", "UNTIL"});
        default: return is_separator(line[at]);
    }
}

// Only these characters can end a word; most words are read without asking ends_word().
constexpr auto may_end_word = character_set(" \t,;(");

// Passes over the separators in front of the next word of the logical line, and says whether there is
// one. That much needs no scan of the word.
bool word_pending(statement_reader& reader) {
    CALL_save_member_info& member = *reader.member;
    const std::string_view line = member.logical_line_buffer;
    std::size_t& start = member.pending_token;
    while (start < line.size() && is_separator(line[start])) {
        ++start;
    }
    return start < line.size();
}

// The next word of the logical line; empty when the line is used up. Valid until the next line is read.
std::string_view pending_word(statement_reader& reader) {
    if (!word_pending(reader)) {
        return {};
    }
    const std::string_view line = reader.member->logical_line_buffer;
    const std::size_t start = reader.member->pending_token;
    std::size_t end = start;
    for (;; ++end) {
        while (end < line.size() && !may_end_word[static_cast<unsigned char>(line[end])]) {
            ++end;
        }
        if (end == line.size() || ends_word(reader, line, start, end)) {
            return {line.data() + start, end - start};
        }
    }
}

// Whether a word follows, from a further line if need be. Not when the member has ended, nor where a
// line breaks off: the statement in hand is then dropped.
bool reach_word(statement_reader& reader) {
    while (!word_pending(reader)) {
        if (std::exchange(reader.member->line_breaks_off, false)) {
            reader.dropping = statement_drop::rest_of_statement;
            return false;
        }
        if (!read_logical_line(reader)) {
            return false;
        }
    }
    return true;
}

// The next word, from a further line if need be; empty where reach_word() finds none.
std::string_view next_word(statement_reader& reader) {
    return reach_word(reader) ? pending_word(reader) : std::string_view{};
}

void drop_token(statement_reader& reader, std::string_view word) {
    reader.member->pending_token += word.size();
}

void drop_line(statement_reader& reader) {
    reader.member->pending_token = reader.member->logical_line_buffer.size();
}

// The statement in hand is dropped once it is complete.
void report_overflow(statement_reader& reader) {
    report_line(reader, data_problem::too_long, "buffer overflow");
    reader.dropping = statement_drop::when_complete;
}

// A statement that grows too long is still gathered to its end, so that reading goes on behind it.
void append_token(statement_reader& reader, std::string_view word) {
    if (reader.statement_buffer.size() > statement_limit + 1 && reader.dropping == statement_drop::none) {
        report_overflow(reader);
    }
    reader.statement_buffer.append(word) += ' ';
    drop_token(reader, word);
}

// A verb that ends the statement in hand begins the next one, which takes it from here rather than
// scan it and look it up again. A comma within the word is there only because a PICTURE string was
// expected; the next statement would end the word at the comma, so such a word is not kept.
void keep_verb_ahead(statement_reader& reader, std::string_view word, COBOL_verb verb) {
    if (std::ranges::find(word, ',') == word.end()) {
        reader.member->next_verb = {reader.member->pending_token, word.size(), verb};
    }
}

struct known_verb {
    std::string_view word;
    COBOL_verb verb;
};

// The verb that ended the statement before, while it is the pending word.
std::optional<known_verb> take_verb_ahead(statement_reader& reader) {
    CALL_save_member_info& member = *reader.member;
    const verb_ahead ahead = std::exchange(member.next_verb, {});
    if (ahead.size == 0 || ahead.start != member.pending_token) {
        return std::nullopt;
    }
    return known_verb{std::string_view{member.logical_line_buffer}.substr(ahead.start, ahead.size),
                      ahead.verb};
}

void take_statement_line(statement_reader& reader) {
    CALL_save_member_info& member = *reader.member;
    const int saved = std::exchange(member.saved_line, 0);
    reader.statement_line = saved != 0 ? saved : member.logical_line_number;
}

void save_line_if_word_follows(statement_reader& reader) {
    if (word_pending(reader)) {
        reader.member->saved_line = reader.member->logical_line_number;
    }
}

void reset_statement(statement_reader& reader) {
    reader.statement_buffer.clear();
    reader.verb_class = language::COBOL;
    reader.verb_number = static_cast<int>(COBOL_verb::none);
    reader.copy_statement.reset();
}

// ---- Division headers ----

struct division_header {
    std::string_view text;
    division state;
    bool removed = true;  // false for an entry that only betrays its division
};

constexpr division_header division_headers[] = {
    {"ENVIRONMENT DIVISION", division::environment},
    {"CONFIGURATION SECTION", division::environment},
    {"SOURCE-COMPUTER", division::environment},
    {"OBJECT-COMPUTER", division::environment},
    {"SPECIAL-NAMES", division::environment},
    {"INPUT-OUTPUT SECTION", division::environment},
    {"FILE-CONTROL", division::environment},
    {"SELECT ", division::environment, false},
    {"I-O-CONTROL", division::environment},
    {"DATA DIVISION", division::data},
    {"FILE SECTION", division::data},
    {"FD ", division::data, false},
    {"SD ", division::data, false},
    {"RD ", division::data, false},
    {"WORKING-STORAGE SECTION", division::storage},
    {"LOCAL-STORAGE SECTION", division::storage},
    {"LINKAGE SECTION", division::linkage},
    {"COMMUNICATION SECTION", division::linkage},
    {"REPORT SECTION", division::linkage},
    {"SCREEN SECTION", division::linkage},
    {"PROCEDURE DIVISION", division::procedure},
};

// Only a header that advances the state counts.
const division_header* match_division_header(std::string_view text, division state) {
    for (const division_header& header : division_headers) {
        if (header.state > state && text.starts_with(header.text)) {
            return &header;
        }
    }
    return nullptr;
}

void remove_front(statement_reader& reader, std::string_view rest) {
    const std::size_t removed = reader.statement_buffer.size() - rest.size();
    reader.statement_buffer.erase(0, removed);
    if (reader.copy_statement) {
        *reader.copy_statement -= removed;
    }
}

void take_division_header(statement_reader& reader) {
    std::string_view rest = reader.statement_buffer;
    const division_header* header = match_division_header(rest, reader.division_state);
    if (header == nullptr) {
        return;
    }
    reader.division_state = header->state;
    if (header->state == division::procedure) {
        reader.statement_line = reader.member->logical_line_number;
    }
    if (header->removed) {
        rest.remove_prefix(header->text.size());
        drop_prefix(rest, ". ") || drop_prefix(rest, " ");
        remove_front(reader, rest);
    }
}

// ---- Statements that may stand anywhere ----

// Whether the word opens or closes a pseudo-text: "==" stands in it an odd number of times.
bool toggles_pseudo_text(std::string_view word) {
    bool toggles = false;
    for (auto at = word.find("=="); at != npos; at = word.find("==", at + 2)) {
        toggles = !toggles;
    }
    return toggles;
}

// The COPY statement goes behind whatever the statement in hand already holds, and ends at the first
// period outside pseudo-text.
gathered gather_COPY(statement_reader& reader) {
    const std::size_t start = reader.statement_buffer.size();
    bool in_pseudo_text = false;
    for (;;) {
        const auto word = next_word(reader);
        if (word.empty()) {
            reader.statement_buffer.clear();
            return gathered::member_end;
        }
        in_pseudo_text = in_pseudo_text != toggles_pseudo_text(word);
        const bool ends = !in_pseudo_text && ends_sentence(word);
        append_token(reader, word);
        if (ends) {
            break;
        }
    }
    reader.copy_statement = start;
    save_line_if_word_follows(reader);
    return gathered::statement;
}

gathered gather_EXEC_block(statement_reader& reader) {
    for (;;) {
        const auto word = next_word(reader);
        if (word.empty()) {
            return gathered::member_end;
        }
        append_token(reader, word);
        if (is_END_EXEC(word)) {
            return gathered::statement;
        }
    }
}

// ---- ENVIRONMENT and DATA DIVISION ----

// The first word is pending.
gathered gather_entry(statement_reader& reader, std::string_view first) {
    take_statement_line(reader);
    if (is_one_of(first, {"EXEC", "EXECUTE"})) {
        const gathered block = gather_EXEC_block(reader);
        const bool is_SQL = after_first_word(reader.statement_buffer).starts_with("SQL ");
        reader.verb_class = is_SQL ? language::SQL : language::other_EXEC;
        return block;
    }
    for (auto word = first;; word = next_word(reader)) {
        if (word == "COPY") {
            return gather_COPY(reader);
        }
        if (word == ".") {
            drop_token(reader, word);
            return gathered::statement;
        }
        if (word.empty()) {
            return gathered::member_end;
        }
        append_token(reader, word);
        if (ends_sentence(word)) {
            return gathered::statement;
        }
    }
}

// ---- IDENTIFICATION DIVISION ----

std::string last_name_part(std::string_view name) {
    name = dos::file_name(name);
    return std::string{name.substr(name.rfind('-') + 1, max_program_name)};
}

gathered take_PROGRAM_ID_name(statement_reader& reader, std::string_view keyword) {
    // The name may follow the keyword's period without a blank.
    drop_token(reader, keyword.substr(0, keyword.find('.')));
    for (auto word = next_word(reader); !word.empty(); word = next_word(reader)) {
        const auto text = trim_left(word, ".");
        if (!text.empty()) {
            const auto name = text.substr(0, text.find('.'));
            reader.program_id_name = last_name_part(take_name(reader.member->literals, name));
            drop_line(reader);
            return gathered::nothing;
        }
        drop_token(reader, word);
    }
    return gathered::member_end;
}

bool line_begins_with_header(statement_reader& reader, std::string_view word) {
    const std::size_t start = reader.member->pending_token;
    drop_token(reader, word);
    const std::string text = std::string{word} + ' ' + std::string{pending_word(reader)} + ' ';
    reader.member->pending_token = start;
    return match_division_header(text, reader.division_state) != nullptr;
}

gathered read_ID_DIVISION(statement_reader& reader, std::string_view word) {
    if (reader.member->logical_line_area == area::A) {
        if (word.starts_with("PROGRAM-ID")) {
            return take_PROGRAM_ID_name(reader, word);
        }
        if (word == "COPY") {
            return gather_entry(reader, word);
        }
        if (line_begins_with_header(reader, word)) {
            if (!reader.program_id_name) {
                reader.program_id_name = last_name_part(reader.program_id);
            }
            reader.area_flag = area::A;  // the line may have been begun by a COPY statement
            return gather_entry(reader, word);
        }
    }
    drop_line(reader);
    return gathered::nothing;
}

// ---- PROCEDURE DIVISION: what is passed over ----

enum class skip { word, word_and_stop, stop };

// Drops words for as long as `decide` says so. Should the member end first, the words that began the
// skipping are its unfinished statement.
template <class Decide>
gathered skip_words(statement_reader& reader, Decide decide) {
    for (auto word = next_word(reader); !word.empty(); word = next_word(reader)) {
        const skip action = decide(word);
        if (action != skip::stop) {
            drop_token(reader, word);
        }
        if (action != skip::word) {
            return gathered::nothing;
        }
    }
    return gathered::member_end;
}

// DECLARATIVES and a NOTE paragraph are no statements: they are passed over whole, whatever line breaks
// off within them.
template <class Decide>
gathered skip_region(statement_reader& reader, Decide decide) {
    gathered skipped = skip_words(reader, decide);
    while (skipped == gathered::member_end &&
           std::exchange(reader.dropping, statement_drop::none) != statement_drop::none) {
        skipped = skip_words(reader, decide);
    }
    return skipped;
}

gathered skip_DECLARATIVES(statement_reader& reader) {
    std::optional<int> line_of_END;
    return skip_region(reader, [&](std::string_view word) {
        const int line = reader.member->logical_line_number;
        const bool ends = line_of_END == line && word.starts_with("DECLARATIVES");
        line_of_END = word == "END" ? std::optional{line} : std::nullopt;
        return ends ? skip::word_and_stop : skip::word;
    });
}

// A NOTE that begins a paragraph makes the whole paragraph a comment; elsewhere, the sentence.
gathered skip_NOTE(statement_reader& reader) {
    if (reader.area_flag == area::A || reader.previous_area_flag == area::A) {
        reader.area_flag = area::B;
        return skip_region(reader, [&](std::string_view word) {
            if (ends_sentence(word)) {
                reader.statement_buffer.clear();
            }
            return reader.area_flag == area::A ? skip::stop : skip::word;
        });
    }
    return skip_words(
        reader, [](std::string_view word) { return ends_sentence(word) ? skip::word_and_stop : skip::word; });
}

// EXIT PROGRAM, EXIT PERFORM [CYCLE], EXIT PARAGRAPH, EXIT SECTION, or a bare EXIT inside a sentence.
gathered skip_EXIT(statement_reader& reader) {
    const auto word = pending_word(reader);
    if (is_one_of(word.substr(0, word.find('.')), {"PROGRAM", "PERFORM"})) {
        drop_token(reader, word);
        if (const auto cycle = pending_word(reader);
            word == "PERFORM" && is_one_of(cycle, {"CYCLE", "CYCLE."})) {
            drop_token(reader, cycle);
        }
        return gathered::nothing;
    }
    return skip_words(reader, [&](std::string_view next) {
        if (COBOL_verb_code(next) != COBOL_verb::none || next == "COPY") {
            return skip::stop;
        }
        return ends_sentence(next) || reader.area_flag == area::A ? skip::word_and_stop : skip::word;
    });
}

// ON SIZE ERROR, NOT AT END and the like, up to the first statement that they govern.
gathered skip_ON_phrase(statement_reader& reader) {
    return skip_words(reader, [](std::string_view word) {
        using enum COBOL_verb;
        const COBOL_verb verb = COBOL_verb_code(word);
        if ((verb != none && verb != ELSE && verb != NEXT && verb != OTHERWISE) || word == "COPY") {
            return skip::stop;
        }
        return ends_sentence(word) ? skip::word_and_stop : skip::word;
    });
}

// ---- PROCEDURE DIVISION: statements ----

bool on_starts_statement(COBOL_verb verb) {
    using enum COBOL_verb;
    return verb != GO && verb != MERGE && verb != SET && verb != SORT && verb != USE;
}

// A verb alone in area A may be a paragraph of that name, such as "START."; these never are.
bool is_whole_statement(COBOL_verb verb) {
    using enum COBOL_verb;
    return verb == EXIT || verb == GOBACK || verb == CONTINUE || (verb >= END_ACCEPT && verb <= END_WRITE);
}

gathered gather_procedure_name(statement_reader& reader, bool has_period) {
    reader.area_flag = area::A;
    const auto word = pending_word(reader);
    if (has_period || (word != "SECTION" && word != "SECTION.")) {
        return gathered::statement;
    }
    append_token(reader, word);
    // What follows SECTION and is no verb is its segment number or its period.
    if (const auto next = pending_word(reader);
        word == "SECTION" && COBOL_verb_code(next) == COBOL_verb::none) {
        drop_token(reader, next);
    }
    return gathered::statement;
}

gathered gather_EXEC_statement(statement_reader& reader) {
    const auto word = pending_word(reader);
    if (word != "CICS" && word != "SQL") {
        append_token(reader, word);
        return skip_words(reader, [](std::string_view next) {
            return is_END_EXEC(next) ? skip::word_and_stop : skip::word;
        });
    }
    reader.verb_class = word == "CICS" ? language::CICS : language::SQL;
    const gathered block = gather_EXEC_block(reader);
    reader.area_flag = area::B;
    save_line_if_word_follows(reader);
    return block;
}

gathered gather_operands(statement_reader& reader, COBOL_verb verb) {
    for (auto word = next_word(reader); !word.empty(); word = next_word(reader)) {
        reader.area_flag = area::B;
        if (word == "COPY") {
            return gather_COPY(reader);
        }
        if (word == "ON" && on_starts_statement(verb)) {
            save_line_if_word_follows(reader);
            return gathered::statement;
        }
        if (const COBOL_verb next = COBOL_verb_code(word, reader.statement_buffer);
            next != COBOL_verb::none) {
            keep_verb_ahead(reader, word, next);
            save_line_if_word_follows(reader);
            return gathered::statement;
        }
        if (word == ".") {
            drop_token(reader, word);
            return gathered::statement;
        }
        append_token(reader, word);
        if (ends_sentence(word)) {
            return gathered::statement;
        }
    }
    return gathered::member_end;
}

// The verb is in hand, and a word is pending behind it.
gathered gather_behind_verb(statement_reader& reader, COBOL_verb verb) {
    switch (verb) {
        case COBOL_verb::none: return gather_procedure_name(reader, false);
        case COBOL_verb::EXEC:
        case COBOL_verb::EXECUTE: return gather_EXEC_statement(reader);
        case COBOL_verb::EXIT: return skip_EXIT(reader);
        case COBOL_verb::NOTE: return skip_NOTE(reader);
        case COBOL_verb::END:
            if (const auto word = pending_word(reader); word.starts_with("PROGRAM")) {
                data_message(reader.run, data_problem::END_PROGRAM, reader.place(), word);
                reader.statement_buffer.clear();
                return gathered::member_end;
            }
            break;
        default: break;
    }
    return gather_operands(reader, verb);
}

// The verb, or the procedure name, is pending.
gathered gather_statement(statement_reader& reader, std::string_view word, COBOL_verb verb) {
    reader.verb_number = static_cast<int>(verb);
    append_token(reader, word);
    if (!ends_sentence(word)) {
        return reach_word(reader) ? gather_behind_verb(reader, verb) : gathered::member_end;
    }
    if (is_whole_statement(verb)) {
        reader.area_flag = area::B;
    }
    return verb == COBOL_verb::none ? gather_procedure_name(reader, true) : gathered::statement;
}

gathered gather_procedure_statement(statement_reader& reader, std::string_view word) {
    take_statement_line(reader);
    if (word == "COPY") {
        return gather_COPY(reader);
    }
    if (word == "DECLARATIVES" || word == "DECLARATIVES.") {
        return skip_DECLARATIVES(reader);
    }
    if (word == "ON" || word == "NOT") {
        return skip_ON_phrase(reader);
    }
    if (word == ".") {
        drop_token(reader, word);
        return gathered::nothing;
    }

    return gather_statement(reader, word, COBOL_verb_code(word));
}

// The lines behind one that broke off may still belong to its statement. An EXEC block goes on to its
// END-EXEC and a NOTE to its period. In the PROCEDURE DIVISION a statement also ends where a verb or a
// procedure name begins another; elsewhere the next line begins an entry, for the period may well have
// been lost with the line. Whatever begins in area A is not skipped.
gathered skip_rest_of_statement(statement_reader& reader) {
    const std::string dropped = std::exchange(reader.statement_buffer, {});
    const auto first = first_word(dropped);
    const bool is_EXEC = first == "EXEC" || first == "EXECUTE";
    const bool is_NOTE = first == "NOTE";
    // The next statement is not the first of its paragraph.
    reader.previous_area_flag = area::B;
    if (!is_EXEC && reader.division_state != division::procedure) {
        return gathered::nothing;
    }
    reader.area_flag = area::B;
    return skip_region(reader, [&](std::string_view word) {
        if (reader.area_flag == area::A) {
            return skip::stop;
        }
        if (is_EXEC) {
            return is_END_EXEC(word) ? skip::word_and_stop : skip::word;
        }
        if (!is_NOTE && (word == "COPY" || COBOL_verb_code(word, dropped) != COBOL_verb::none)) {
            return skip::stop;
        }
        return ends_sentence(word) ? skip::word_and_stop : skip::word;
    });
}

// ---- Finishing ----

void classify_EXEC_statement(statement_reader& reader) {
    std::string& text = reader.statement_buffer;
    remove_front(reader, after_first_word(after_first_word(text)));
    const auto verb = first_word(text);
    if (reader.verb_class == language::CICS) {
        reader.verb_number = static_cast<int>(CICS_verb_code(verb));
    } else if (verb == "INCLUDE") {
        const auto member =
            before_first_of(std::string_view{text}.substr(verb.size()), {" END-EXEC ", " END-EXEC. "});
        text = "COPY" + std::string{member};
        reader.verb_number = static_cast<int>(SQL_verb::none);
        reader.copy_statement = 0;
    } else {
        reader.verb_number = static_cast<int>(SQL_verb_code(verb));
    }
}

void remove_final_period(std::string& text) {
    if (text == ". " || text.ends_with(" . ")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with(". ")) {
        text.erase(text.size() - 2, 1);
    }
}

gathered finish_statement(statement_reader& reader) {
    if (reader.division_state != division::procedure) {
        if (reader.area_flag == area::A) {
            take_division_header(reader);
        }
        if (reader.statement_buffer.empty() && reader.division_state != division::procedure) {
            return gathered::nothing;
        }
    }
    replace_in_statement(reader);
    if (reader.verb_class == language::CICS || reader.verb_class == language::SQL) {
        classify_EXEC_statement(reader);
    }
    remove_final_period(reader.statement_buffer);
    return gathered::statement;
}

gathered gather(statement_reader& reader) {
    if (!reach_word(reader)) {
        return gathered::member_end;
    }
    if (const auto verb = take_verb_ahead(reader)) {
        take_statement_line(reader);
        return gather_statement(reader, verb->word, verb->verb);
    }
    const auto word = pending_word(reader);
    switch (reader.division_state) {
        case division::identification: return read_ID_DIVISION(reader, word);
        case division::procedure: return gather_procedure_statement(reader, word);
        default: return gather_entry(reader, word);
    }
}

}  // namespace

bool read_statement(statement_reader& reader) {
    reader.previous_area_flag = std::exchange(reader.area_flag, area::B);
    if (!word_pending(reader)) {
        reader.member->literals.clear();
    }
    gathered outcome = gathered::nothing;
    while (outcome == gathered::nothing) {
        reset_statement(reader);
        outcome = gather(reader);
        if (outcome == gathered::statement && reader.dropping == statement_drop::none) {
            outcome = finish_statement(reader);
        }
        switch (std::exchange(reader.dropping, statement_drop::none)) {
            case statement_drop::none: break;
            case statement_drop::when_complete: outcome = gathered::nothing; break;
            case statement_drop::rest_of_statement: outcome = skip_rest_of_statement(reader); break;
        }
    }
    return outcome == gathered::statement;
}

void replace_in_statement(statement_reader& reader) {
    if (reader.member->REPLACING_list.empty()) {
        return;
    }
    // In two parts, so that the start of a COPY statement is still known afterwards.
    const std::string_view text = reader.statement_buffer;
    const std::size_t split = reader.copy_statement.value_or(text.size());
    const auto front = apply_REPLACING(text.substr(0, split), *reader.member);
    const auto COPY_text = apply_REPLACING(text.substr(split), *reader.member);
    if (!front || !COPY_text) {
        report_overflow(reader);
        return;
    }
    reader.statement_buffer = *front + *COPY_text;
    if (reader.copy_statement) {
        reader.copy_statement = front->size();
    }
}

}  // namespace kur
