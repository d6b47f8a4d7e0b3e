#include "common/source_lines.h"

#include <algorithm>

#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr std::size_t sequence_area = 6;
constexpr std::size_t last_source_column = 72;
constexpr std::size_t card_width = 80;
constexpr int max_line_number = 999'999;
constexpr int progress_interval = 500;

// Anything else in column 7 makes a comment, a page eject or a debugging line.
bool is_counted(std::string_view line) {
    return line.starts_with(' ') || is_continuation(line);
}

bool is_listing_directive(std::string_view text) {
    constexpr std::size_t length = 5;  // of each directive
    return text.size() >= length && (text.size() == length || text[length] == ' ' || text[length] == '.') &&
           is_one_of(text.substr(0, length), {"EJECT", "SKIP1", "SKIP2", "SKIP3"});
}

bool is_source(std::string_view line) {
    const auto text = line.find_first_not_of(' ', 1);
    if (text == npos) {
        return false;
    }
    const bool continues = is_continuation(line);
    line.remove_prefix(text);
    return continues || !is_listing_directive(line);
}

// NUL and 0xFF are blanks to us: the one ends a name in the work files, the other a string in the sort.
char as_source_character(char c) {
    return c == '\0' || c == '\xFF' ? ' ' : dos::upper_case(c);
}

void show_progress(statement_reader& reader) {
    if (reader.run.line_number % progress_interval != 0) {
        return;
    }
    const std::string program{reader.program_name};
    const std::string copybook{reader.in_copybook() ? dos::base_name(reader.copybook_path) : ""};
    reader.run.console.show(
        format("\n%-8.8s - %-8.8s  %6.6d", program.c_str(), copybook.c_str(), reader.run.line_number));
}

}  // namespace

bool read_source_line(statement_reader& reader) {
    analysis_run& run = reader.run;
    CALL_save_member_info& member = *reader.member;
    std::string& line = member.pending_line;
    for (;;) {
        if (run.console.key_waiting() && confirm_quit(run.console)) {
            stop_early(run, exit_code::aborted);
        }
        const auto card = member.stream.read_line(card_width);
        if (!card) {
            ++run.line_number;
            return false;
        }
        if (card->find('\t') != npos) {
            report_line(reader, data_problem::tab_character, "tab characters");
        }
        // Copied and put in upper case in one pass.
        const auto text = card->substr(0, last_source_column).substr(std::min(sequence_area, card->size()));
        line.resize(text.size());
        std::ranges::transform(text, line.begin(), as_source_character);
        if (!is_counted(line)) {
            continue;
        }
        ++member.line_counter;
        // kurprep counts a whole project and writes no line numbers, so once is enough there.
        if (++run.line_number > max_line_number &&
            (reader.mode == reader_mode::parser || run.line_number == max_line_number + 1)) {
            report_line(reader, data_problem::too_many_lines, "too many lines");
        }
        if (is_source(line)) {
            return true;
        }
    }
}

void write_exp_line(statement_reader& reader) {
    CALL_save_member_info& member = *reader.member;
    if (reader.mode == reader_mode::parser) {
        member.pending_line.resize(trim_right(member.pending_line).size());
        write_exp_rec(reader.run.exp, {reader.program_name, member.logical_line_number, member.pending_line},
                      member.line_counter);
    }
    if (reader.mode != reader_mode::second_pass) {
        show_progress(reader);
    }
}

}  // namespace kur
