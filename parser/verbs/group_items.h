// A statement that names a group affects the items in it. Here are the relations for those items.
#pragma once

#include <utility>
#include <vector>

#include "parser/verbs/operands.h"

namespace kur::parser {

struct group_operand {
    const element_files& elements;  // of the program that it belongs to
    const element_record& group;
};

// The pairs of items that have the same length and the same offset within their groups. Items in a
// redefinition take no part. A group with more than 2,730 items is DATA 49; only those are matched.
std::vector<std::pair<element_number, element_number>> match_by_position(verb_context& ctx,
                                                                         const group_operand& sending,
                                                                         const group_operand& receiving);

// CORRESPONDING: relates the items of the two groups that have the same name and level number.
void write_corresponding(verb_context& ctx, const element_record& sending, const element_record& receiving,
                         relation_code code);

enum class io_direction { read, write };

// (counterpart, item, " R") or (item, counterpart, " W"), with GR or GW for an item inside the operand.
void write_io_relation(verb_context& ctx, element_number item, element_number counterpart,
                       io_direction direction, bool is_subordinate);

// Resolves the operand, and relates it and each named item in it to a file or the outside world.
void write_group_io(verb_context& ctx, std::string_view operand, element_number counterpart,
                    io_direction direction);

}  // namespace kur::parser
