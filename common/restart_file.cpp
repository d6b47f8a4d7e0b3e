/*
 * Loads, replaces and checks the record from which an interrupted run resumes. read_restart_file
 * hands over raw bytes for the caller to decode; truncate_to_restart_sizes compares the outputs
 * with the lengths in that record and cuts them back; write_restart_file overwrites the record in
 * place. The lengths to be recorded come from measure.
 */
#include "common/restart_file.h"

#include "common/run_files.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

// `kurNNNNN` and the separator behind it.
constexpr std::size_t temp_directory_name = 9;

[[noreturn]] void refuse_restart(analysis_run& run, std::string_view label) {
    run.console.show("\nUnable to restart parser.\n");
    stop_with(run, restart_error_text(label, "invalid restart file size"), exit_code::aborted);
}

}  // namespace

std::string read_restart_file(analysis_run& run, std::string_view path, std::string defaults) {
    dos::file file;
    if (!file.open(path, dos::access::read, report_as(run, "file_positions_rec"))) {
        // With defaults of 100 bytes, a file of 40 is refused, one of 100 or more gives its first
        // 100, and an empty one reads nothing, so the defaults stay whole.
        if (const auto length = file.length(); length > 0 && std::cmp_less(length, defaults.size())) {
            refuse_restart(run, dos::extension(path));
        }
        const auto stored = file.read(defaults.size());
        defaults.replace(0, stored.size(), stored);
    }
    return defaults;
}

bool fits_restart_record(std::string_view working_directory) {
    // The field holds 80 characters and a NUL. Less the 9 for the temporary directory's own name,
    // 71 are left for the working directory with its separator.
    return dos::add_backslash(working_directory).size() + temp_directory_name <= max_restart_directory;
}

void write_restart_file(analysis_run& run, dos::file& file, const std::string& path, std::string_view record,
                        write_error_layout write_error_text) {
    // The handler set at the first open also serves the writes of later calls. It therefore holds
    // its own copy of the path, while `run` is held by reference and must outlive the file.
    if (!file.is_open()) {
        const auto on_failure = [&run, path, write_error_text](dos::transfer, std::error_code error) {
            // Half a record would mislead the next run; without one it starts afresh.
            dos::delete_file(path);
            stop_with(run, write_error_text(error.message()), exit_code::aborted);
        };
        // Not emptied: the record of an earlier run holds until this one takes its place.
        if (const auto error = file.open(path, dos::access::append, on_failure)) {
            run.console.show("\nUnable to open restart file for output.\n");
            stop_with(run, open_output_error_text(path, error.message()), exit_code::aborted);
        }
    }
    // Back to the start for each call, so that the new record replaces the last one instead of
    // following it.
    file.seek(0);
    file.write(record);
    file.flush();
}

// The cast keeps the value only up to 2,147,483,647 bytes, the most a field of the record can
// hold.
std::int32_t measure(dos::file& output) {
    return static_cast<std::int32_t>(output.length());
}

void truncate_to_restart_sizes(analysis_run& run, std::initializer_list<measured_output> outputs) {
    for (const measured_output& output : outputs) {
        // All outputs are checked before the first cut. With lengths of 500 and 300 against
        // recorded 400 and 350, the second stops the run while the first still has its 500 bytes.
        if (output.file.length() < output.recorded_length) {
            refuse_restart(run, output.label);
        }
    }
    for (const measured_output& output : outputs) {
        // A failure may come after earlier outputs were cut. Those now equal their recorded
        // lengths, which the check above accepts at the next restart.
        if (output.file.truncate(output.recorded_length)) {
            stop_with(run, restart_error_text(output.label, "Unable to change file size"),
                      exit_code::aborted);
        }
    }
}

std::string open_output_error_text(std::string_view path, std::string_view DOS_text) {
    return format("\nERROR OPENING OUTPUT FILE: %s  DOS message: %s\n", std::string{path}.c_str(),
                  std::string{DOS_text}.c_str());
}

std::string write_error_text(std::string_view file, std::string_view DOS_text) {
    return format("\nError writing %s\nDOS error message: %s\n", std::string{file}.c_str(),
                  std::string{DOS_text}.c_str());
}

std::string restart_error_text(std::string_view label, std::string_view reason) {
    return format("\nRESTART ERROR: %s  %s\n", std::string{label}.c_str(), std::string{reason}.c_str());
}

}  // namespace kur
