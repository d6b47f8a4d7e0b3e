/*
 * Lets a stopped run go on behind its last completed program. A record holds that program's name,
 * the temporary directory, the lengths of the view files and the two running numbers. On a restart
 * the record is read first, then the directory is taken over, and then the view files are
 * reopened, cut to the recorded lengths and continued with the recorded numbers.
 */
#include "parser/walk/restart.h"

#include <utility>

#include "common/kursort.h"
#include "common/restart_file.h"
#include "common/run_files.h"
#include "common/text.h"
#include "parser/output/view_files.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

using positions_rec = file_positions_rec;

// The four bytes at 118 are reserved, and 0.
constexpr restart_number<positions_rec> numbers[] = {
    {94, &positions_rec::kur_length},   {98, &positions_rec::dat_length},
    {102, &positions_rec::prc_length},  {106, &positions_rec::exp_length},
    {110, &positions_rec::hih_length},  {114, &positions_rec::dte_length},
    {122, &positions_rec::line_number}, {126, &positions_rec::next_element},
};

std::int32_t length_if_open(dos::file& output) {
    return output.is_open() ? measure(output) : 0;
}

// The path comes from a file, so nothing is deleted unless directory and file are named like ours.
void delete_leftovers(const std::string& directory) {
    // The path must end with a separator, which is cut off to get the last name. For a directory
    // kur123 the rest after the prefix is 123, all digits, and the cleaning goes on; kurwork is
    // left alone.
    std::string_view name = dos::file_name(std::string_view{directory}.substr(0, directory.size() - 1));
    if (!drop_prefix(name, "kur") || leading_digits(name) != name) {
        return;
    }
    const dos::search_result found = dos::find_files(directory + "*.*");
    // Names that do not fit 8.3 are in `passed_over` and have to go too. The search's error is not
    // asked for, because it is set even when that list has files.
    for (const auto* files : {&found.names, &found.passed_over}) {
        for (const std::string& file : *files) {
            if (is_one_of(
                    dos::upper_case(dos::extension(file)),
                    {".WRK", ".WR2", ".MST", ".IDX", ".INX", ".IFI", ".F1", ".F2", ".F1S", ".F2S", ".TMP"})) {
                dos::delete_file(directory + file);
            }
        }
    }
}

}  // namespace

std::string file_positions_rec::encode() const {
    // Writing and reading share one table of offsets and so cannot drift apart. The last number,
    // at 126, takes four bytes and ends at 130, the record's size; another number needs a larger
    // record.
    return encode_restart_record<file_positions_rec>(*this, numbers);
}

file_positions_rec file_positions_rec::decode(std::string_view record) {
    return decode_restart_record<file_positions_rec>(record, numbers);
}

restart_point read_restart_rec(parser_run& run, std::string path) {
    // The default record that is passed along has an empty program name, which resumes() takes as
    // nothing to resume.
    const std::string record = read_restart_file(run, path, file_positions_rec{}.encode());
    return {std::move(path), file_positions_rec::decode(record)};
}

void write_restart_rec(parser_run& run, restart_point& restart) {
    // The group walk's work files keep what they were given until now; like the outputs, they reach
    // the disk before the record of the program does.
    run.sending_items.flush();
    run.receiving_items.flush();
    // The lengths are taken after the program's output is complete, so each one marks a boundary
    // between programs.
    const file_positions_rec positions{
        .program = run.current_program_id,
        .temp_directory = run.temp_directory,
        .kur_length = length_if_open(run.log_stream),
        .dat_length = length_if_open(run.dat),
        .prc_length = length_if_open(run.prc),
        .exp_length = length_if_open(run.exp.stream),
        .hih_length = length_if_open(run.hih),
        .dte_length = length_if_open(run.dte),
        .line_number = run.line_number,
        .next_element = run.next_element,
    };
    write_restart_file(run, restart.stream, restart.path, positions.encode(),
                       [](const std::string& error) { return write_error_text(".rs2", error); });
}

void make_run_directory(parser_run& run) {
    const auto directory = make_temp_directory(run, "kur");
    if (!directory.made) {
        stop_early(run);
    }
    run.temp_directory = directory.path;
}

void take_run_directory(parser_run& run, const restart_point& restart) {
    // A record that names no directory leaves no work files to go on with.
    if (restart.resumes() && !restart.positions.temp_directory.empty()) {
        run.temp_directory = restart.positions.temp_directory;
        delete_leftovers(run.temp_directory);
        remove_abandoned_sort(run);
    } else {
        make_run_directory(run);
    }
}

void reopen_outputs_for_restart(parser_run& run, const std::string& prefix,
                                const file_positions_rec& positions) {
    open_outputs(run, prefix, dos::access::append);
    // Output behind the recorded length belongs to a member that was not completed and would
    // appear twice. With 5000 recorded and 5600 on disk, the last 600 bytes are cut off.
    truncate_to_restart_sizes(run, {{" kur", run.log_stream, positions.kur_length},
                                    {" dat", run.dat, positions.dat_length},
                                    {" prc", run.prc, positions.prc_length},
                                    {" exp", run.exp.stream, positions.exp_length},
                                    {" hih", run.hih, positions.hih_length},
                                    {" dte", run.dte, positions.dte_length}});
    // The numbers go back together with the files, so the records written next continue those that
    // were kept, without a gap.
    run.line_number = positions.line_number;
    run.next_element = positions.next_element;
}

}  // namespace kur::parser
