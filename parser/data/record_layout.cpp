/*
 * Computes byte offsets and group lengths while the entries of a record arrive one by one. For an
 * item, begin_item first ends the tables and redefinitions it lies outside of, which settles the
 * running offset; place_item then gives it that offset, adds its storage to the groups above and
 * appends it. The nodes refer to each other by index because the vector may move them as it grows.
 * The 01 item has to come first, since later entries find their group by climbing from the last
 * node.
 */
#include "parser/data/record_layout.h"

#include "common/text.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

constexpr std::size_t max_open_redefinitions = 49;

std::int32_t storage_of(const element_node& node) {
    return saturated(std::int64_t{node.record.length} * node.occurrences);
}

void advance(record_layout& layout, std::int64_t bytes) {
    layout.offset = saturated(layout.offset + bytes);
}

bool has_name(const element_node& node, std::string_view name) {
    return node.record.name == name && name != FILLER;
}

// Climbs from the last node along the parent indexes. After 01, 05, 10, a new 05 passes the 10 and
// the old 05 and stops at the 01. The level must be above 1, because the 01 item is its own parent
// and the climb would not end.
std::size_t find_parent(const record_layout& layout, int level) {
    std::size_t at = layout.nodes.size() - 1;
    while (layout.nodes[at].record.level == no_level || layout.nodes[at].record.level >= level) {
        at = layout.nodes[at].parent;
    }
    return at;
}

// A redefinition takes no room in the groups around it, so the climb ends there.
void add_to_group_lengths(record_layout& layout, const element_node& item, std::int64_t amount) {
    // The amount is multiplied at each table it passes: 4 bytes in a group with OCCURS 3 add 12 to
    // that group and 12 to the record around it. A negative amount takes storage back.
    const element_node* node = &item;
    while (node->record.level != record_level && node->record.mark != REDEFINES_mark::redefines) {
        element_node& group = layout.nodes[node->parent];
        amount = saturated(amount * group.occurrences);
        group.record.length = saturated(group.record.length + amount);
        node = &group;
    }
}

// `05 G COMP-3.` is sized as an elementary item until a subordinate shows that it is a group.
void turn_into_group(record_layout& layout, std::size_t at) {
    element_node& node = layout.nodes[at];
    const std::int64_t storage = storage_of(node);
    add_to_group_lengths(layout, node, -storage);
    // place_item leaves the offset alone for an 01 item, so there is nothing to take back.
    if (node.record.level != record_level) {
        advance(layout, -storage);
    }
    node.record.length = 0;
    node.record.is_group = true;
    if (node.occurrences > 1) {
        layout.open_tables.push_back(at);
    }
}

// Gives the outermost of those that end.
const element_node* close_occurs_groups(record_layout& layout, int level) {
    const element_node* outermost = nullptr;
    auto& open = layout.open_tables;
    for (; !open.empty() && layout.nodes[open.back()].record.level >= level; open.pop_back()) {
        outermost = &layout.nodes[open.back()];
    }
    return outermost;
}

// Gives the outermost of those that end.
std::optional<open_redefinition> pop_REDEFINES(record_layout& layout, int level) {
    std::optional<open_redefinition> outermost;
    auto& open = layout.open_redefinitions;
    for (; !open.empty() && layout.nodes[open.back().target].record.level >= level; open.pop_back()) {
        outermost = open.back();
    }
    return outermost;
}

// The first relation carries the line of the earlier item, the second that of the current
// statement.
void relate_storage(program_context& ctx, const element_node& earlier, const element_node& node) {
    write_relation(ctx, earlier.record.number, node.record.number, relation_code::redefines, earlier.line);
    write_relation(ctx, node.record.number, earlier.record.number, relation_code::redefines);
}

void REDEFINES_link(program_context& ctx, record_layout& layout, const element_node& node,
                    std::string_view name) {
    const source_place place{ctx.source_path(), "    ", ctx.reader.place().line};
    if (layout.open_redefinitions.size() == max_open_redefinitions) {
        data_message(ctx.run, data_problem::REDEFINES_too_deep, place, name);
        return;
    }
    auto& nodes = layout.nodes;
    // Searching backwards finds the nearest of several items with this name. The new item is not
    // among the nodes yet, so it cannot find itself.
    const auto target = std::find_if(nodes.rbegin(), nodes.rend(),
                                     [name](const element_node& earlier) { return has_name(earlier, name); });
    if (target == nodes.rend()) {
        data_message(ctx.run, data_problem::REDEFINES_target_missing, place, name);
        return;
    }
    std::for_each(nodes.rbegin(), target + 1, [](element_node& passed) { passed.redefined = true; });
    relate_storage(ctx, *target, node);
    // Turns the reverse iterator into a forward index: with three nodes and the target in the
    // middle, the distance to rend is 2 and the index 1. The offset must be saved before the next
    // line overwrites it.
    layout.open_redefinitions.push_back({static_cast<std::size_t>(nodes.rend() - target) - 1, layout.offset});
    layout.offset = target->record.offset;
}

// Inside a redefinition, an item is related to each redefined item with the very same storage.
void REDEFINES_same_storage(program_context& ctx, const record_layout& layout, const element_node& node) {
    // The running offset stands in for the node's own, which is not set yet. With redefined items
    // of 4 bytes at 0 and 6 bytes at 4, a new 6-byte item at 4 is related to the second only.
    for (std::size_t at = layout.nodes.size() - 1; at > layout.open_redefinitions.back().target; --at) {
        const element_node& earlier = layout.nodes[at];
        if (earlier.redefined && is_hierarchy_level(earlier.record.level) &&
            earlier.record.offset == layout.offset && earlier.record.length == node.record.length) {
            relate_storage(ctx, earlier, node);
        }
    }
}

REDEFINES_mark mark_within(const record_layout& layout) {
    return layout.open_redefinitions.empty() ? REDEFINES_mark::none : REDEFINES_mark::within;
}

// The reference given back holds only until the next node is added, which may move them all.
element_node& sub_elem_list(record_layout& layout, element_node node) {
    return allocating("sub_elem_list: prev->next",
                      [&]() -> element_node& { return layout.nodes.emplace_back(std::move(node)); });
}

void log_missing_RENAMES_item(program_context& ctx) {
    write_log(ctx.run,
              format("CANNOT FIND RENAMED ELEMENT (%-12s) line number %.5d",
                     std::string{dos::file_name(ctx.source_path())}.c_str(), ctx.reader.place().line));
}

}  // namespace

const element_node& begin_item(record_layout& layout, int level) {
    const std::size_t parent = find_parent(layout, level);
    if (layout.nodes[parent].usage != usage_kind::display && !layout.nodes[parent].record.is_group) {
        turn_into_group(layout, parent);
    }

    // When both end, the outer one decides. A table that itself redefines is inside its redefinition.
    const element_node* table = close_occurs_groups(layout, level);
    const auto redefinition = pop_REDEFINES(layout, level);
    if (table && (!redefinition || table->record.level < layout.nodes[redefinition->target].record.level)) {
        // While a table is read, the offset advances by one occurrence only. For 4 bytes with
        // OCCURS 3 at offset 0 it stands at 4, and the table's length of 12 moves it to 12.
        layout.offset = saturated(std::int64_t{table->record.offset} + table->record.length);
    } else if (redefinition) {
        layout.offset = redefinition->resume_offset;
    }
    return layout.nodes[parent];
}

element_node& place_item(program_context& ctx, record_layout& layout, element_node node,
                         std::optional<std::string_view> redefined_name) {
    element_record& record = node.record;
    if (record.level == record_level) {
        record.mark = redefined_name ? REDEFINES_mark::within : REDEFINES_mark::none;
        return sub_elem_list(layout, std::move(node));
    }

    node.parent = find_parent(layout, record.level);
    record.parent_position = layout.nodes[node.parent].record.position;
    record.mark = redefined_name ? REDEFINES_mark::redefines : mark_within(layout);
    if (redefined_name) {
        REDEFINES_link(ctx, layout, node, *redefined_name);
    } else if (record.mark == REDEFINES_mark::within && record.level != condition_level) {
        REDEFINES_same_storage(ctx, layout, node);
    }
    // A condition name stands for its item's storage. The running offset lies behind the item, or, when
    // the item only becomes a group at its first subordinate, behind the storage of its own usage.
    record.offset = record.level == condition_level ? layout.nodes[node.parent].record.offset : layout.offset;
    add_to_group_lengths(layout, node, storage_of(node));
    advance(layout, storage_of(node));
    if (record.is_group && node.occurrences > 1) {
        // The size is the index that the node receives when it is appended below.
        layout.open_tables.push_back(layout.nodes.size());
    }
    return sub_elem_list(layout, std::move(node));
}

void add_without_storage(record_layout& layout, element_node node) {
    // Searching as level 66 steps over index names, condition names and other level-66 items, so
    // the parent is the latest item with storage of its own.
    node.parent = find_parent(layout, RENAMES_level);
    node.record.mark = mark_within(layout);
    sub_elem_list(layout, std::move(node));
}

extent RENAMES_relations(program_context& ctx, const record_layout& layout, element_number item,
                         const RENAMES_clause& clause) {
    const auto first = std::ranges::find_if(
        layout.nodes, [&](const element_node& node) { return has_name(node, clause.first_name); });
    if (first == layout.nodes.end()) {
        log_missing_RENAMES_item(ctx);
        return {layout.offset, 0};
    }
    extent covered{first->record.offset, 0};
    // Counts only nodes at the first item's level, as a group's length already holds its
    // subordinates: items of 4 and 6 bytes give 10. If both names are the same, the loop ends at
    // the first node. If the last name does not follow, the extent runs to the end of the record.
    for (auto node = first; node != layout.nodes.end(); ++node) {
        if (node->record.level == first->record.level) {
            write_relation(ctx, item, node->record.number, relation_code::renames);
            covered.length = saturated(std::int64_t{covered.length} + node->record.length);
        }
        if (has_name(*node, clause.last_name)) {
            return covered;
        }
    }
    log_missing_RENAMES_item(ctx);
    return covered;
}

}  // namespace kur::parser
