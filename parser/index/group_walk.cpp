/*
 * Collects a group's items by walking forward through the records in source order until a level
 * number shows that the group has ended.
 */
#include "parser/index/group_walk.h"

namespace kur::parser {
namespace {

bool continue_group_walk(const element_record& record, int group_level, group_extent extent) {
    if (record.level == record_level || record.level == independent_level) {
        return false;
    }
    // This test comes after the one for level 01, so a following 01 record ends the walk even when
    // it is marked as a redefinition.
    if (record.level == group_level) {
        return extent == group_extent::with_redefinitions && record.mark != REDEFINES_mark::none;
    }
    return record.level == no_level || record.level > group_level;
}

}  // namespace

std::vector<const element_record*> subordinates(const element_files& elements, const element_record& group,
                                                group_extent extent) {
    std::vector<const element_record*> items;
    if (!is_hierarchy_level(group.level)) {
        return items;
    }
    const element_record* end = std::to_address(elements.records().end());
    // The group must be an element of records(), not a copy, because the walk steps on from its
    // address.
    for (auto record = &group + 1; record != end && continue_group_walk(*record, group.level, extent);
         ++record) {
        if (is_hierarchy_level(record->level)) {
            items.push_back(record);
        }
    }
    return items;
}

std::vector<const element_record*> named_subordinates(const element_files& elements,
                                                      const element_record& group) {
    auto items = subordinates(elements, group);
    // A FILLER group is removed, but its named subordinates stay, as the list is flat.
    std::erase_if(items, [](const element_record* item) { return item->name == FILLER; });
    return items;
}

}  // namespace kur::parser
