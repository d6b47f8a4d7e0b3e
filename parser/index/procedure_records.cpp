/*
 * Converts the records of procedure tracing to and from fixed-size binary form. A reference
 * extends the layout of a definition by a relation code, so both go through the same code for
 * their first 72 bytes. A matched reference has a layout of its own, with a text key in front.
 */
#include "parser/index/procedure_records.h"

#include "common/record_fields.h"
#include "common/text.h"

namespace kur::parser {
namespace {

// `.f1` and `.f2`
constexpr field first_name{0, procedure_name_width};
constexpr field other_name{32, procedure_name_width};
constexpr std::size_t element_at = 64;
constexpr std::size_t line_at = 68;
constexpr field reference_code{72, 3};

// `.tmp`
constexpr field line_key{0, 7};
// The key covers bytes 0 to 6 and byte 7 stays zero; four integers of 4 bytes follow from 8 to 23,
// and the code begins at 24.
constexpr std::size_t from_at = 8;
constexpr std::size_t to_at = 12;
constexpr std::size_t definition_line_at = 16;
constexpr std::size_t reference_line_at = 20;
constexpr field match_code{24, 3};

relation_code get_code(std::string_view record, field place) {
    // Only the two characters of the code are read from the record; the terminator is supplied
    // here.
    return static_cast<relation_code>(two_characters({record[place.offset], record[place.offset + 1], '\0'}));
}

}  // namespace

std::string procedure_definition::encode() const {
    std::string record(size, '\0');
    put_padded(record, first_name, name);
    put_padded(record, other_name, section);
    put_integer(record, element_at, number);
    put_integer(record, line_at, line);
    return record;
}

procedure_definition procedure_definition::decode(std::string_view record) {
    return {std::string{get_name(record, first_name)}, std::string{get_name(record, other_name)},
            get_integer(record, element_at), get_integer(record, line_at)};
}

// A reference begins like a definition.
std::string procedure_reference::encode() const {
    std::string record = procedure_definition{name, second_name, paragraph, line}.encode();
    // Grows the 72 bytes to 76 with zeros, which makes room for the code at 72.
    record.resize(size, '\0');
    put_terminated(record, reference_code, text_of(code));
    return record;
}

procedure_reference procedure_reference::decode(std::string_view record) {
    // Works on the longer record because a definition is decoded from its first 72 bytes; its
    // section is the second name here and its number the paragraph.
    auto [name, second_name, paragraph, line] = procedure_definition::decode(record);
    return {std::move(name), std::move(second_name), paragraph, line, get_code(record, reference_code)};
}

std::string matched_reference::encode() const {
    std::string record(size, '\0');
    // The line is stored twice, as text for the key and as an integer at 20, which is the one that
    // decode reads.
    put_terminated(record, line_key, six_digits(reference_line));
    put_integer(record, from_at, from);
    put_integer(record, to_at, to);
    put_integer(record, definition_line_at, definition_line);
    put_integer(record, reference_line_at, reference_line);
    put_terminated(record, match_code, text_of(code));
    return record;
}

matched_reference matched_reference::decode(std::string_view record) {
    return {get_integer(record, from_at), get_integer(record, to_at), get_integer(record, definition_line_at),
            get_integer(record, reference_line_at), get_code(record, match_code)};
}

}  // namespace kur::parser
