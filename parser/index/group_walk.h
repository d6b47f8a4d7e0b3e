// The items that a group stands for.
#pragma once

#include <vector>

#include "parser/index/element_files.h"

namespace kur::parser {

enum class group_extent {
    own_items,
    // Also the items that follow at the group's level as long as they redefine or lie in a redefinition.
    with_redefinitions,
};

// The subordinates of `group` at every depth, in source order. Index names, level-66 and level-88 items
// are not among them.
std::vector<const element_record*> subordinates(const element_files& elements, const element_record& group,
                                                group_extent extent = group_extent::own_items);

// Those of them that have a name.
std::vector<const element_record*> named_subordinates(const element_files& elements,
                                                      const element_record& group);

}  // namespace kur::parser
