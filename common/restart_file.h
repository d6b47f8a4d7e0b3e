// What the restart files of `kurprep` and `kurexp` have in common. Each holds one record: the last
// program that was finished, the run's temporary directory, and how long the outputs were by then.
// Every failure here ends the run with exit code 255.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/analysis_run.h"
#include "common/record_fields.h"

namespace kur {

// Both records begin with these two fields, `program` and `temp_directory`, and go on with numbers.
inline constexpr field restart_program{0, 13};
inline constexpr field restart_directory{13, 81};
inline constexpr std::size_t max_restart_directory = restart_directory.width - 1;

// Where a number of the record lies.
template <class Record>
using restart_number = std::pair<std::size_t, std::int32_t Record::*>;

template <class Record>
std::string encode_restart_record(const Record& positions, std::span<const restart_number<Record>> numbers) {
    std::string record(Record::size, '\0');
    put_terminated(record, restart_program, positions.program);
    put_terminated(record, restart_directory, positions.temp_directory);
    for (const auto& [offset, number] : numbers) {
        put_integer(record, offset, positions.*number);
    }
    return record;
}

template <class Record>
Record decode_restart_record(std::string_view record, std::span<const restart_number<Record>> numbers) {
    Record positions;
    positions.program = get_terminated(record, restart_program);
    positions.temp_directory = get_terminated(record, restart_directory);
    for (const auto& [offset, number] : numbers) {
        positions.*number = get_integer(record, offset);
    }
    return positions;
}

// The record on file, or `defaults` when there is no file or an empty one. Of a longer file the first
// record counts; a shorter one cannot be trusted, and stops the run with its extension as its name.
std::string read_restart_file(analysis_run& run, std::string_view path, std::string defaults);

// Whether a run in `working_directory` can keep the path of its temporary directory in the record.
bool fits_restart_record(std::string_view working_directory);

// Puts the record on disk, opening `file` on the first call. A failed write is shown by
// `write_error_text`.
using write_error_layout = std::string (*)(const std::string& DOS_text);
void write_restart_file(analysis_run& run, dos::file& file, const std::string& path, std::string_view record,
                        write_error_layout write_error_text);

// Flushes the output and gives its length, as a restart record stores it.
std::int32_t measure(dos::file& output);

struct measured_output {
    std::string_view label;
    dos::file& file;
    std::int32_t recorded_length;
};

// Removes what the interrupted program wrote. Cuts nothing unless every output is long enough.
void truncate_to_restart_sizes(analysis_run& run, std::initializer_list<measured_output> outputs);

// The fixed texts for failures of the run's own bookkeeping.
std::string open_output_error_text(std::string_view path, std::string_view DOS_text);
std::string write_error_text(std::string_view file, std::string_view DOS_text);
std::string restart_error_text(std::string_view label, std::string_view reason);

}  // namespace kur
