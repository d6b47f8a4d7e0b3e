/*
 * Encodes and decodes the two kinds of project record. An `eps_rec` has fixed fields at fixed
 * offsets, while a `prg_rec` is written in columns but read back word by word, so its reader does
 * not depend on the column positions.
 */
#include "common/project_records.h"

#include "common/record_fields.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr field eps_entry_name{0, 9};
constexpr field eps_program{9, 9};

constexpr std::size_t prg_column_width = 9;
constexpr std::size_t max_data_set_name = 44;

}  // namespace

std::string encode_eps_rec(const eps_rec& record) {
    std::string bytes(eps_rec::size, ' ');
    put_terminated(bytes, eps_entry_name, record.entry_name);
    put_terminated(bytes, eps_program, record.program);
    return bytes;
}

eps_rec decode_eps_rec(std::string_view record) {
    return {std::string{get_name(record, eps_entry_name).substr(0, max_program_name)},
            std::string{get_name(record, eps_program).substr(0, max_program_name)}};
}

std::string encode_prg_rec(const prg_rec& record) {
    return padded(record.program, prg_column_width) + padded(record.DD_name, prg_column_width) + '\n';
}

std::optional<prg_rec> parse_prg_record(std::string_view line) {
    std::string text = dos::upper_case(line);
    replace_char(text, ' ', '\t');
    text = single_spaced(text);

    std::string_view fields = text;
    // Each `take_word` also moves `fields` on, so these three must stay in this order: `main file1
    // a.b` gives MAIN, FILE1 and A.B.
    const auto program = take_word(fields);
    const auto DD_name = take_word(fields);
    const auto data_set = take_word(fields);
    // Measures the line as it came, so surplus blanks count towards the limit. The data-set name
    // is checked for length, then dropped.
    if (line.size() > prg_rec::max_line || program.size() > max_program_name ||
        DD_name.size() > max_program_name || data_set.size() > max_data_set_name ||
        !dos::is_plain_name(program)) {
        return std::nullopt;
    }
    return prg_rec{std::string{program}, std::string{DD_name}};
}

}  // namespace kur
