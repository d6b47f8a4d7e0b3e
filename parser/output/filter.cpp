/*
 * Reads the terms of the filter file into the run's filter_list and writes the data names that
 * contain one of them to `.dte`. Loading has to come before the first write_dte_match, since an
 * empty list matches nothing. Faults in the file either stop the run or give a notice, depending
 * on their kind.
 */
#include "parser/output/filter.h"

#include "common/run_files.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

constexpr std::size_t max_filter_line = 30;
// Terms of 30 characters count 31 each: 31 of them make 961 and fit, and the next would make 992.
constexpr std::size_t max_filter_bytes = 969;  // each term counts one more than its length

enum class filter_error { not_text, too_many, second_word, line_too_long };

// The files are closed while the closing message is being built, so before stop_with is called.
[[noreturn]] void stop_for_filter(parser_run& run, const std::string& text, exit_code code) {
    run.console.show(text);
    stop_with(run, format("%d files closed\n", dos::close_all_files()), code);
}

void report_filter_error(parser_run& run, filter_error kind, const std::string& path,
                         const std::string& line) {
    // The cases that stop the run never come back, which is why they have no break. The other two
    // return to the caller, which must then deal with the term itself.
    switch (kind) {
        case filter_error::not_text:
            stop_for_filter(run,
                            format("\n%s must be an ASCII text file with only one term per record:\t\n%s\n",
                                   path.c_str(), line.c_str()),
                            exit_code::aborted);
        case filter_error::line_too_long:
            stop_for_filter(run,
                            format("\n%s maximum record size exceeded, 30 bytes per record:\t\n%s\n",
                                   path.c_str(), line.c_str()),
                            exit_code::stopped);
        case filter_error::too_many:
            run.console.show(
                format("\nToo many filters in the %s file. This filter and all filters following this filter "
                       "are ignored. \n%s\n",
                       path.c_str(), line.c_str()));
            break;
        case filter_error::second_word:
            run.console.show(format(
                "\nOnly one filter per line in the %s file, any filters following the first filter are "
                "ignored. \n%s\n",
                path.c_str(), line.c_str()));
            break;
    }
}

}  // namespace

void load_filter_file(parser_run& run, const std::string& path) {
    dos::file file;
    if (file.open(path, dos::access::read, report_as(run, path))) {
        return;
    }
    std::size_t bytes = 0;
    // Asking for one character more than allowed lets a line that is too long show itself by its
    // 31st character.
    while (const auto line = file.read_line(max_filter_line + 1)) {
        if (line->size() > max_filter_line) {
            report_filter_error(run, filter_error::line_too_long, path, std::string{*line});
        }
        const auto text = trim_left(*line, " \t");
        const auto end = std::ranges::find_if_not(text, is_name_character);
        if (end == text.begin()) {
            continue;  // a comment
        }
        if (end != text.end()) {
            // A blank or tab behind the term gives a notice and the term is still taken; any other
            // character stops the run.
            const auto kind =
                *end == ' ' || *end == '\t' ? filter_error::second_word : filter_error::not_text;
            report_filter_error(run, kind, path, std::string{text} + '\n');
        }
        const std::string term = dos::upper_case({text.begin(), end});
        bytes += term.size() + 1;
        // Tested before the term is added, so the one that passes the limit is left out and
        // reading ends there.
        if (bytes > max_filter_bytes) {
            report_filter_error(run, filter_error::too_many, path, term);
            return;
        }
        run.filter_list.push_back(term);
    }
}

void write_dte_match(parser_run& run, std::string_view name) {
    // The name is written once, however many terms it contains. Terms are in upper case and the
    // name is compared as it stands.
    if (std::ranges::any_of(run.filter_list,
                            [name](const std::string& term) { return contains(name, term); })) {
        run.dte.write(std::string{name} + '\n');
    }
}

}  // namespace kur::parser
