// The 66-byte record of a data item, index name, file or DD name in the element files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "parser/output/relation_code.h"

namespace kur::parser {

// Level numbers with a meaning of their own.
inline constexpr int no_level = 0;  // index names, files and DD names
inline constexpr int record_level = 1;
inline constexpr int deepest_level = 49;
inline constexpr int RENAMES_level = 66;
inline constexpr int independent_level = 77;
inline constexpr int condition_level = 88;

// A record or an item in its hierarchy.
constexpr bool is_hierarchy_level(int level) {
    return level >= record_level && level <= deepest_level;
}

inline constexpr std::string_view FILLER = "FILLER";
inline constexpr std::int32_t no_position = -1;

enum class REDEFINES_mark : std::uint8_t {
    none = 0,
    within = 1,       // inside a redefinition, or an 01 item with a REDEFINES clause
    redefines = 127,  // any other item with a REDEFINES clause
};

struct element_record {
    static constexpr std::size_t size = 66;

    std::string encode() const;
    static element_record decode(std::string_view record);
    // The number alone, for a pass over the records that needs nothing else.
    static element_number decode_number(std::string_view record);

    std::string name;
    element_number number = no_element;
    std::int32_t position = 0;  // of this record in the master file
    std::int32_t parent_position = no_position;
    std::int32_t offset = 0;  // in its 01 record
    std::int32_t length = 0;  // of a group: all its occurrences; of an elementary item: one
    int level = no_level;
    bool is_group = false;
    REDEFINES_mark mark = REDEFINES_mark::none;
};

// An entry of the block index `.ifi`: the highest name of ten records of `.inx`, and where they begin.
struct ifi_entry {
    static constexpr std::size_t size = 36;

    std::string encode() const;

    std::string_view name;
    std::int32_t block_position;
};

}  // namespace kur::parser
