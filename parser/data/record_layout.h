// The layout of one 01 record while its entries arrive: where each item begins and how long each group
// is. REDEFINES sends the running offset back to the redefined item and, when the redefinition ends,
// forward again; the item behind a table begins behind all of its occurrences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "parser/data/data_clauses.h"
#include "parser/index/program_context.h"

namespace kur::parser {

struct element_node {
    element_record record;
    int line = 0;
    usage_kind usage = usage_kind::display;
    std::int32_t occurrences = 1;
    std::size_t parent = 0;  // the nearest item before it with a lower level number
    bool redefined = false;  // some REDEFINES has reached back over it
};

struct open_redefinition {
    std::size_t target;
    std::int32_t resume_offset;
};

struct record_layout {
    std::vector<element_node> nodes;  // the 01 item first; empty between records
    std::int32_t offset = 0;          // of the next item
    std::vector<std::size_t> open_tables;
    std::vector<open_redefinition> open_redefinitions;
};

// Call before the entry of an item of level 2 to 49 is sized. Gives the group that the item belongs to,
// ends the tables and redefinitions that the item is not part of, and moves the running offset behind
// them.
const element_node& begin_item(record_layout& layout, int level);

// Places an item of level 1 to 49 or 88 at the running offset, or over the item that it redefines, and
// adds its length to the groups around it. Writes the RE relations. The node's number must be set.
element_node& place_item(program_context& ctx, record_layout& layout, element_node node,
                         std::optional<std::string_view> redefined_name);

// Adds an index name or a level-66 item, which take no storage of their own.
void add_without_storage(record_layout& layout, element_node node);

struct extent {
    std::int32_t offset;
    std::int32_t length;
};

// Relates the level-66 item to what it renames, and gives the storage that this covers. A name that the
// record does not have is noted in the log.
extent RENAMES_relations(program_context& ctx, const record_layout& layout, element_number item,
                         const RENAMES_clause& clause);

}  // namespace kur::parser
