/*
 * Converts element records and block index entries to and from fixed-size binary records. Bytes
 * that no field covers stay zero, and encode and decode share the offsets below, so a moved field
 * has to move for both.
 */
#include "parser/index/element_record.h"

#include "common/record_fields.h"
#include "common/text.h"

namespace kur::parser {
namespace {

// The name has to stay at byte 0, because sort_element_index sorts the encoded records by a key
// that begins there.
constexpr field name_field{0, 32};
constexpr std::size_t name_length_at = 32;
constexpr std::size_t position_at = 34;
constexpr field number_field{38, 8};
constexpr std::size_t parent_position_at = 46;
constexpr std::size_t elementary_length_at = 50;
constexpr std::size_t group_length_at = 54;
constexpr std::size_t offset_at = 58;
constexpr std::size_t group_flag_at = 62;
constexpr std::size_t level_at = 63;
constexpr std::size_t mark_at = 64;

constexpr std::size_t block_position_at = 32;

}  // namespace

std::string element_record::encode() const {
    std::string record(size, '\0');
    put_padded(record, name_field, name);
    record[name_length_at] = static_cast<char>(name.size());
    put_integer(record, position_at, position);
    put_terminated(record, number_field, six_digits(number));
    put_integer(record, parent_position_at, parent_position);
    // A group and an elementary item keep their length in different places, at 54 or 50, and the
    // other place stays zero.
    put_integer(record, is_group ? group_length_at : elementary_length_at, length);
    put_integer(record, offset_at, offset);
    record[group_flag_at] = static_cast<char>(is_group);
    record[level_at] = static_cast<char>(level);
    record[mark_at] = static_cast<char>(mark);
    return record;
}

element_record element_record::decode(std::string_view record) {
    // Read first, since the flag decides which of the two lengths is valid.
    const bool is_group = record[group_flag_at] != 0;
    return {
        .name = std::string{get_name(record, name_field)},
        .number = decode_number(record),
        .position = get_integer(record, position_at),
        .parent_position = get_integer(record, parent_position_at),
        .offset = get_integer(record, offset_at),
        .length = get_integer(record, is_group ? group_length_at : elementary_length_at),
        .level = static_cast<unsigned char>(record[level_at]),
        .is_group = is_group,
        .mark = static_cast<REDEFINES_mark>(record[mark_at]),
    };
}

element_number element_record::decode_number(std::string_view record) {
    return leading_number(get_terminated(record, number_field));
}

std::string ifi_entry::encode() const {
    // Uses the same 32-byte name field as an element record; the position behind it fills the
    // entry to 36 bytes.
    std::string record(size, '\0');
    put_terminated(record, name_field, name);
    put_integer(record, block_position_at, block_position);
    return record;
}

}  // namespace kur::parser
