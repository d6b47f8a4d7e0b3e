// The fields of fixed-length binary records. A record's layout is a set of `field` constants, shared by
// its encoder and its decoder. Integers are 32 bits, least significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/file.h"

namespace kur {

struct field {
    std::size_t offset;
    std::size_t width;
};

inline constexpr std::size_t integer_width = 4;

// Left-justified and filled with blanks.
void put_padded(std::string& record, field place, std::string_view text);
// Up to the field's first blank or NUL.
std::string_view get_name(std::string_view record, field place);

// The text and a NUL; the rest of the field stays as it is. The text must be shorter than the field.
void put_terminated(std::string& record, field place, std::string_view text);
// Up to the field's first NUL.
std::string_view get_terminated(std::string_view record, field place);

void put_integer(std::string& record, std::size_t offset, std::int32_t value);
std::int32_t get_integer(std::string_view record, std::size_t offset);

// The next record of a type with `size` and `decode`; nothing at the end of the file.
template <class Record>
std::optional<Record> read_next(dos::file& file) {
    const auto bytes = file.read_record(Record::size);
    return bytes ? std::optional{Record::decode(*bytes)} : std::nullopt;
}

}  // namespace kur
