// Elements and the kinds of relation between them. docs/files.md gives the direction of each kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kur::parser {

// Elements are numbered from 1, in the order in which they are found.
using element_number = std::int32_t;

// A literal, a figurative constant or the outside world.
inline constexpr element_number no_element = 0;

constexpr std::uint16_t two_characters(const char (&text)[3]) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(text[0]) << 8 |
                                      static_cast<unsigned char>(text[1]));
}

enum class relation_code : std::uint16_t {
    none = 0,

    // The structure of the data
    child = two_characters("CH"),
    condition_name = two_characters("88"),
    index = two_characters("IX"),
    redefines = two_characters("RE"),
    renames = two_characters("66"),
    value = two_characters("VA"),

    // What a paragraph reads and changes
    flow_in = two_characters("FI"),
    flow_out = two_characters("FO"),

    // From item to item
    move = two_characters(" M"),
    move_corresponding = two_characters("CM"),
    group_move = two_characters("GM"),
    add = two_characters(" +"),
    add_corresponding = two_characters("C+"),
    subtract = two_characters(" -"),
    subtract_corresponding = two_characters("C-"),
    multiply = two_characters(" *"),
    divide = two_characters(" /"),
    remainder = two_characters("R_"),
    compute = two_characters(" ="),
    set = two_characters("SE"),
    inspect = two_characters("SP"),
    transform = two_characters("TF"),
    string = two_characters("SG"),
    unstring = two_characters("US"),
    accept = two_characters("AC"),
    display = two_characters("DS"),
    subscript = two_characters("()"),

    // Conditions and loops
    condition = two_characters(" ?"),
    evaluate = two_characters("EV"),
    search = two_characters("SR"),
    depending_on = two_characters("DP"),
    varying = two_characters("PV"),

    // From procedure to procedure
    perform = two_characters("P1"),
    go_to = two_characters("G1"),
    alter = two_characters("AL"),
    sort_input = two_characters("I1"),
    sort_output = two_characters("O1"),
    fall_through = two_characters("FT"),
    underscore = two_characters("SH"),

    // Files
    read = two_characters(" R"),
    group_read = two_characters("GR"),
    write = two_characters(" W"),
    group_write = two_characters("GW"),
    key = two_characters(" K"),
    DD_name = two_characters("DD"),
    open_input = two_characters("IP"),
    open_output = two_characters("OP"),
    start = two_characters("ST"),
    delete_record = two_characters("DE"),
    sort = two_characters("SO"),
    merge = two_characters("MG"),

    // SQL
    cursor_table = two_characters("CT"),
    prepare = two_characters("PR"),
    synonym = two_characters("SY"),

    // Programs
    source_file = two_characters("SF"),
    JCL_parameter = two_characters("JP"),
    paragraph_calls = two_characters("GH"),
    call = two_characters("C1"),
    entry_point = two_characters("C2"),
    call_argument = two_characters("ZZ"),
    entry_parameter = two_characters("YY"),
    alias = two_characters(" ~"),
    group_alias = two_characters("G~"),
};

// The two characters of a code, none for relation_code::none. Kept off the heap, as every relation
// written needs one.
class code_text {
public:
    constexpr explicit code_text(relation_code code)
        : characters_{static_cast<char>(static_cast<std::uint16_t>(code) >> 8),
                      static_cast<char>(static_cast<std::uint16_t>(code))},
          size_{code == relation_code::none ? 0U : 2U} {}
    constexpr operator std::string_view() const { return {characters_.data(), size_}; }

private:
    std::array<char, 2> characters_;
    std::size_t size_;
};

constexpr code_text text_of(relation_code code) {
    return code_text{code};
}

// A reference to a procedure is written again with the line of the procedure's definition, under a code
// whose second character is '2': P1 and P2, AL and A2.
constexpr relation_code at_definition(relation_code code) {
    return static_cast<relation_code>((static_cast<std::uint16_t>(code) & 0xFF00) | '2');
}

}  // namespace kur::parser
