/*
 * Writes and reads text and integers at fixed places in a record string. The put functions
 * overwrite bytes without lengthening the record, so it needs its full size beforehand.
 */
#include "common/record_fields.h"

#include <algorithm>

namespace kur {

void put_padded(std::string& record, field place, std::string_view text) {
    // Cut first, or the count of blanks below would wrap round for a longer text.
    text = text.substr(0, place.width);
    const auto start = record.begin() + static_cast<std::ptrdiff_t>(place.offset);
    std::fill_n(std::copy(text.begin(), text.end(), start), place.width - text.size(), ' ');
}

std::string_view get_name(std::string_view record, field place) {
    const auto text = get_terminated(record, place);
    return text.substr(0, text.find(' '));
}

void put_terminated(std::string& record, field place, std::string_view text) {
    // At most width - 1 characters are copied, so the NUL stays inside the field: 20 characters
    // for a 13-byte field are cut to 12.
    const auto length = text.copy(record.data() + place.offset, place.width - 1);
    record[place.offset + length] = '\0';
}

std::string_view get_terminated(std::string_view record, field place) {
    const auto text = record.substr(place.offset, place.width);
    return text.substr(0, text.find('\0'));
}

void put_integer(std::string& record, std::size_t offset, std::int32_t value) {
    for (std::size_t i = 0; i < integer_width; ++i) {
        record[offset + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

std::int32_t get_integer(std::string_view record, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < integer_width; ++i) {
        // Without the unsigned char step, a byte from 0x80 up would be negative where char is
        // signed.
        value |= std::uint32_t{static_cast<unsigned char>(record[offset + i])} << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace kur
