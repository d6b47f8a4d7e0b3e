/*
 * Opens, fills and closes the view files of a program. open_outputs must come first, as the line
 * writers use the streams it puts into the run; close_outputs ends the work. Each writer turns one
 * element, relation or call into one line, with numbers at a fixed width of six digits in `.dat`
 * and `.prc`. A new log gets its header line before it is opened for the messages of the run.
 */
#include "parser/output/view_files.h"

#include <array>

#include "common/restart_file.h"
#include "common/run_files.h"
#include "common/text.h"
#include "platform/dos/clock.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

constexpr std::size_t max_dat_name = 31;
// An offset of 999,999 or more is written as 0.
constexpr std::int32_t max_dat_offset = 999'998;

// "Mon Jan 05, 2026  01:05:00 PM". The first hour of the day is 00.
std::string make_header_date() {
    constexpr std::array days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm now = dos::local_time();
    // Hour 13 becomes 01 PM, and 12 stays 12 PM because only hours above 12 are reduced. tm_year
    // counts from 1900, and tm_wday and tm_mon count from 0, so they index the tables directly.
    return format("%s %s %02d, %4d  %02d:%02d:%02d %s", days.at(static_cast<std::size_t>(now.tm_wday)),
                  months.at(static_cast<std::size_t>(now.tm_mon)), now.tm_mday, now.tm_year + 1900,
                  now.tm_hour > 12 ? now.tm_hour - 12 : now.tm_hour, now.tm_min, now.tm_sec,
                  now.tm_hour < 12 ? "AM" : "PM");
}

void check_log_opened(parser_run& run, const std::string& path, std::error_code error) {
    if (error) {
        stop_with(
            run, format("\nError opening %s\nDOS error message: %s\n", path.c_str(), error.message().c_str()),
            exit_code::aborted);
    }
}

// Closes the log again after the header, because open_outputs opens the same path for appending. A
// failed write stops the run, as a failed open does.
void start_log(parser_run& run, const std::string& path) {
    const auto on_failure = [&](dos::transfer, std::error_code error) {
        stop_with(run, write_error_text(path, error.message()), exit_code::aborted);
    };
    dos::file log;
    check_log_opened(run, path, log.open(path, dos::access::create, on_failure));
    log.write(header_line(path) + '\n');
    log.close();
}

// The first eight characters of the file name, with blanks from its period on.
std::string member_field(std::string_view path) {
    const auto name = dos::file_name(path);
    // The width is that of the whole file name, up to the maximum: AB.CPY gives AB and four
    // blanks.
    return padded(dos::base_name(name), std::min(name.size(), max_program_name));
}

}  // namespace

void open_outputs(parser_run& run, const std::string& prefix, dos::access mode) {
    const std::string log_path = prefix + ".kur";
    if (mode == dos::access::create) {
        start_log(run, log_path);
    }
    // Append serves both modes: a new log already holds its header, and a resumed one keeps its
    // earlier messages.
    check_log_opened(run, log_path, open_log(run, log_path, dos::access::append));

    constexpr auto problem = file_problem::cannot_create;
    run.dte = open_file(run, prefix + ".dte", mode, problem, "*.dte");
    run.hih = open_file(run, prefix + ".hih", mode, problem);
    run.prc = open_file(run, prefix + ".prc", mode, problem, ".prc");
    run.dat = open_file(run, prefix + ".dat", mode, problem, "KURMST");
    run.exp.stream = open_file(run, prefix + ".exp", mode, problem, "*.exp");
}

void close_outputs(parser_run& run) {
    // The log last, so that it can still take a message about the others.
    for (dos::file* file : {&run.dte, &run.hih, &run.prc, &run.dat, &run.exp.stream, &run.log_stream}) {
        file->close();
    }
}

std::string header_line(const std::string& path) {
    return format("KUR  %-23s header record %s", path.c_str(), make_header_date().c_str());
}

void write_dat_line(parser_run& run, const dat_rec& element) {
    const auto copybook = dos::file_name(element.copybook_path);
    // The copybook field stays empty unless the file name begins with a letter.
    const bool in_copybook = !copybook.empty() && is_letter(copybook[0]);
    std::string name{first_word(element.name).substr(0, max_dat_name)};
    replace_char(name, '\'', '"');  // it would end the field
    // A variable of its own, because the field below is a view of one character and needs its
    // address.
    const char type = static_cast<char>(element.type);
    write_without_doubled_quotes(
        run.dat,
        {six_digits(element.number), name, run.current_program_id, six_digits(element.line),
         member_field(element.source_path), in_copybook ? member_field(copybook) : "",
         std::string_view{&type, 1}, std::to_string(element.offset > max_dat_offset ? 0 : element.offset)});
}

void write_prc_line(parser_run& run, const prc_rec& relation) {
    const digits_text from = six_digits(relation.from);
    const digits_text to = six_digits(relation.to);
    // The numbers have leading zeros, so a first digit of 9 means 900000 or more, while 9 itself
    // is 000009 and is kept.
    if (from.front() == '9' || to.front() == '9') {
        return;
    }
    // Kept in a variable because the field is a view into the code_text object, which must live
    // until the line is written.
    const code_text code = text_of(relation.code);
    const digits_text line = six_digits(relation.line);
    const word_list fields{from, to, relation.member, line, code};
    // An empty member, or the code none with its empty text, would leave an empty field, so such a
    // line goes through the other writer.
    if (relation.member.empty() || relation.code == relation_code::none) {
        write_without_doubled_quotes(run.prc, fields);
    } else {
        write_quoted_fields(run.prc, fields);
    }
}

void write_call_hierarchy(parser_run& run, int depth, const std::string& called_name,
                          const std::string& program) {
    // Depth 0 has no indentation, depth 1 has 4 blanks and depth 2 has 6. The depth must not be
    // negative.
    const std::string indentation(depth == 0 ? 0 : 2 * static_cast<std::size_t>(depth) + 2, ' ');
    // A program called by another of its names shows both, as in ENTRY1 (PROG1).
    const std::string name =
        called_name == program ? padded(called_name, max_program_name) : called_name + " (" + program + ")";
    run.hih.write(format("%.3d %s%s\n", depth, indentation.c_str(), name.c_str()));
}

}  // namespace kur::parser
