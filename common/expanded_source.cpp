#include "common/expanded_source.h"

#include "common/text.h"

namespace kur {

void write_exp_rec(expanded_source& exp, const exp_rec& line, int member_line) {
    const std::size_t slot = exp.ring.written++ % exp_ring::size;
    exp.ring.member_lines[slot] = member_line;
    std::string& text = exp.ring.texts[slot];
    text = line.text;
    replace_char(text, '\'', '"');

    const std::string program = padded(line.program, max_program_name);
    const std::string number = six_digits(line.line);
    for (const std::string_view part : word_list{"\"", program, "\",\"", number, "\",\"", text, "\"\n"}) {
        exp.stream.write(part);
    }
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
