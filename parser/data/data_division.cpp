/*
 * Sorts the statements ahead of the procedures by their opening words and passes each to the
 * function that records it. The state that links them is ctx.files, filled by SELECT entries, and
 * data.current_FD, which stays set from one FD or SD to the next so that the 01 entries between
 * them can be attached to their file. Numbers for records are taken from ctx.run.next_element
 * before the element exists, which makes the order of calls matter. end_DATA_DIV() has to be
 * called after the last statement.
 */
#include "parser/data/data_division.h"

#include "common/clauses.h"
#include "common/text.h"
#include "parser/index/sql_tables.h"

namespace kur::parser {
namespace {

// These elements belong to no record layout, so they are written at once instead of waiting for a
// record to end.
element_number add_file_element(program_context& ctx, const std::string& name) {
    const element_number number = add_element(ctx, name);
    ctx.elements.write({.name = name, .number = number, .position = ctx.elements.take_position()});
    return number;
}

// Nothing is recorded of a file's keys, but a key phrase that names none is reported.
void check_key_phrases(program_context& ctx, std::string text) {
    delete_reserved_word(text, {" KEY ", " IS ", " RECORD DELIMITER "});
    // An absent phrase gives nullopt and passes. A phrase that is there is judged by blanks alone:
    // when no blank is left behind it, it counts as naming no key.
    const auto lacks_name = [](std::optional<std::string_view> rest) {
        return rest && !contains(*rest, " ");
    };
    const auto record_key = contains(text, " RECORD ") ? after(text, " RECORD ") : after(text, " RELATIVE ");
    if (lacks_name(record_key) || lacks_name(after(text, " ALTERNATE RECORD "))) {
        data_message(ctx.run, data_problem::bad_SELECT,
                     {ctx.run.current_program_id, ctx.reader.copybook_path}, ctx.statement());
    }
}

void SELECT_function(program_context& ctx) {
    const auto entry = parse_SELECT_entry(ctx.reader);
    if (!entry) {
        return;
    }
    FD_entry file{entry->file_name};
    // A file without a DD name gets no elements and no key check, but still joins ctx.files below.
    if (!entry->DD_name.empty()) {
        // A DD name unknown to the project is only reported; its element is made all the same.
        if (std::ranges::count(ctx.run.JCL_DD_names, entry->DD_name) == 0) {
            report_statement(ctx.reader, data_problem::DD_name_not_in_project);
        }
        check_key_phrases(ctx, entry->remaining_text);
        file.line = ctx.reader.statement_line;
        file.DD_name = add_file_element(ctx, entry->DD_name);
        file.file = add_file_element(ctx, entry->file_name);
    }
    allocating(ctx.files.empty() ? "SELECT_function: current->file" : "SELECT_function: current_FD->next",
               [&] { ctx.files.push_back(std::move(file)); });
}

// The record's own element is the next one to be made.
void add_FD_record(program_context& ctx, FD_entry& file) {
    const auto word = first_word(after_first_word(ctx.statement()));
    // In 01 PIC X(80) the second word is a clause keyword, so the record is entered as FILLER.
    const auto name = word.empty() || is_clause_keyword(word) ? FILLER : word.substr(0, max_data_name);
    allocating(file.records.empty() ? "process_DATA_DIV: current_FD->first_FD_record"
                                    : "proecss_DATA_DIV: current_FD_record->next",
               [&] {
                   file.records.push_back({std::string{name}, ctx.run.next_element});
               });
    write_relation(ctx, ctx.run.next_element, file.file, relation_code::child);
}

}  // namespace

void route_file_control(program_context& ctx) {
    if (ctx.statement().starts_with("SELECT ")) {
        SELECT_function(ctx);
    }
}

void process_DATA_DIV(program_context& ctx, data_division& data) {
    const std::string& statement = ctx.statement();
    // Only in this state do FD, SD and 01 entries concern files. In other states an 01 goes
    // straight to the data entries, even with current_FD still set.
    const bool in_file_section = ctx.reader.division_state == division::data;
    if (in_file_section && starts_with_any(statement, {"FD ", "SD "})) {
        data.current_FD = find_FD_file(ctx, first_word(after_first_word(statement)));
    } else if (!leading_digits(statement).empty()) {
        // The blank in each prefix keeps out levels such as 10, and the null test covers an 01
        // that comes before any FD.
        if (in_file_section && data.current_FD != nullptr && starts_with_any(statement, {"1 ", "01 "})) {
            // This must come before process_data_descript(), which makes the element whose number
            // is recorded here.
            add_FD_record(ctx, *data.current_FD);
        }
        process_data_descript(ctx, data.entries);
    } else if (statement.starts_with("DECLARE ")) {
        SQL_DECLARE_CURSOR(ctx, statement);
    } else if (statement.starts_with("CREATE ")) {
        SYNONYM_function(ctx);
    }
}

void end_DATA_DIV(program_context& ctx, data_division& data) {
    // The last record is still held in memory and must be written before the index is sorted, or
    // its items would be left out.
    write_element_records(ctx, data.entries);
    if (!ctx.elements.sort_element_index(ctx.reader.place())) {
        data_message(ctx.run, data_problem::index_not_built, ctx.reader.place(), "KURIDX.IDX");
    }
}

}  // namespace kur::parser
