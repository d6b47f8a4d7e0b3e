/*
 * Converts the work records to text of fixed width and back, and helps to walk through sorted
 * files of them. Encoders fill names with blanks up to the field width and decoders read the same
 * fields, so the positions here are the file format. Sort keys in other files, such as bytes 0 to
 * 7 for the program, depend on them.
 */
#include "prep/work_records.h"

#include <utility>

#include "common/record_fields.h"
#include "common/restart_file.h"
#include "common/text.h"

namespace kur::prep {
namespace {

constexpr field first_name{0, 9};
constexpr field second_name{9, 9};

constexpr field DD_program{0, 8};
constexpr field DD_DD_name{8, 8};
constexpr std::size_t DD_mode = 16;

using restart = file_positions_rec_prep;
// The numbers lie 4 bytes apart, and the last one, at 114, ends at 118, the size of the record.
constexpr restart_number<restart> restart_numbers[] = {
    {94, &restart::log_length},       {98, &restart::entry_points_length}, {102, &restart::entries_length},
    {106, &restart::DD_names_length}, {110, &restart::calls_length},       {114, &restart::line_number},
};

}  // namespace

std::string name_pair::encode() const {
    return padded(first, first_name.width) + padded(second, second_name.width);
}

name_pair name_pair::decode(std::string_view record) {
    return {std::string{get_name(record, first_name)}, std::string{get_name(record, second_name)}};
}

std::string entry_record::encode() const {
    return name_pair{entry_name, program}.encode() + (has_other_entries ? 'S' : 'N');
}

entry_record entry_record::decode(std::string_view record) {
    auto [entry_name, program] = name_pair::decode(record);
    // The flag is the byte behind the pair, at 18, so the record must be complete. Whatever is not
    // `N` counts as having other entries.
    return {std::move(entry_name), std::move(program), record[name_pair::size] != 'N'};
}

std::string DD_record::encode() const {
    return padded(program, DD_program.width) + padded(DD_name, DD_DD_name.width) + static_cast<char>(mode);
}

DD_record DD_record::decode(std::string_view record) {
    return {std::string{get_name(record, DD_program)}, std::string{get_name(record, DD_DD_name)},
            static_cast<open_mode>(record[DD_mode])};
}

std::string file_positions_rec_prep::encode() const {
    return encode_restart_record<restart>(*this, restart_numbers);
}

file_positions_rec_prep file_positions_rec_prep::decode(std::string_view record) {
    return decode_restart_record<restart>(record, restart_numbers);
}

std::optional<name_pair> read_distinct(dos::file& file, const name_pair& previous) {
    auto next = read_next<name_pair>(file);
    // At the end of the file `next` is empty, which equals no pair, so the loop ends. Only
    // neighbours are compared: the file must be sorted for all repeats to go.
    while (next == previous) {
        next = read_next<name_pair>(file);
    }
    return next;
}

std::strong_ordering compare_names(std::string_view left, std::string_view right) {
    // Filling both with blanks compares them as they stand in the records, so `PAY` and `PAY ` are
    // equal.
    return padded(left, max_program_name) <=> padded(right, max_program_name);
}

}  // namespace kur::prep
