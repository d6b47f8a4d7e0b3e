#include "common/expanded_source.h"

#include <algorithm>

#include "common/text.h"

namespace kur {
namespace {

enum class empty_field { quoted, left_out };

std::size_t line_length(word_list fields, empty_field empty) {
    std::size_t length = 0;
    for (const std::string_view field : fields) {
        length += field.size() + (field.empty() && empty == empty_field::left_out ? 1 : 3);
    }
    return length;
}

void put_fields(std::span<char> line, word_list fields, empty_field empty) {
    auto end = line.begin();
    for (const std::string_view field : fields) {
        if (!field.empty() || empty == empty_field::quoted) {
            *end = '"';
            // std::copy moves the field as one block, where ranges::copy goes byte by byte.
            end = std::copy(field.begin(), field.end(), end + 1);
            *end++ = '"';
        }
        *end++ = ',';
    }
    line.back() = '\n';
}

void write_fields(dos::file& file, word_list fields, empty_field empty) {
    put_fields(file.write_space(line_length(fields, empty)), fields, empty);
}

std::string without_doubled_quotes(std::string line) {
    for (auto at = line.find("\"\""); at != npos; at = line.find("\"\"", at + 1)) {
        line.erase(at, 2);
    }
    return line;
}

std::string quoted_fields(word_list fields) {
    std::string line(line_length(fields, empty_field::quoted), '\0');
    put_fields(line, fields, empty_field::quoted);
    return line;
}

}  // namespace

void write_quoted_fields(dos::file& file, word_list fields) {
    write_fields(file, fields, empty_field::quoted);
}

// Only a quote inside a field can make the deletions reach beyond the empty fields.
void write_without_doubled_quotes(dos::file& file, word_list fields) {
    const auto holds_quote = [](std::string_view field) { return field.find('"') != npos; };
    if (std::ranges::any_of(fields, holds_quote)) {
        file.write(without_doubled_quotes(quoted_fields(fields)));
    } else {
        write_fields(file, fields, empty_field::left_out);
    }
}

void write_exp_rec(expanded_source& exp, const exp_rec& line, int member_line) {
    const std::size_t slot = exp.ring.written++ % exp_ring::size;
    exp.ring.member_lines[slot] = member_line;
    std::string& text = exp.ring.texts[slot];
    text = line.text;
    replace_char(text, '\'', '"');

    const std::string program = padded(line.program, max_program_name);
    const digits_text number = six_digits(line.line);
    write_quoted_fields(exp.stream, {program, number, text});
}

// The numbers always come from all ten slots, oldest first; while the ring is not full, the first
// lines therefore get the 0 of the unused slots.
std::string source_excerpt(const exp_ring& ring) {
    const std::size_t count = std::min(ring.written, exp_ring::size);
    std::string excerpt;
    for (std::size_t i = 0; i < count; ++i) {
        excerpt += six_digits(ring.member_lines[(ring.written + i) % exp_ring::size]);
        excerpt += ring.texts[(ring.written - count + i) % exp_ring::size];
        excerpt += '\n';
    }
    return excerpt;
}

}  // namespace kur
