/*
 * Breaks a relation between groups, or between a group and a file, down into relations for the
 * items inside. Matching by position writes the triples of both groups to the work files, sorts
 * the copies in memory and walks the two lists side by side; it returns the pairs and leaves the
 * writing of relations to its caller. CORRESPONDING looks the receivers up in a table of senders
 * by name. The input and output functions relate the operand itself first and then its named
 * items.
 */
#include "parser/verbs/group_items.h"

#include <tuple>
#include <unordered_map>

#include "common/record_fields.h"
#include "parser/index/group_walk.h"

namespace kur::parser {
namespace {

constexpr std::int32_t end_mark = 0x7FFFFFFF;
constexpr std::size_t max_triples = 2730;

// A record of `wrkNNNNN.wrk` and `wrkNNNNN.wr2`.
struct item_triple {
    static constexpr std::size_t size = 3 * integer_width;

    std::string encode() const {
        std::string record(size, '\0');
        put_integer(record, 0, offset);
        put_integer(record, integer_width, length);
        put_integer(record, 2 * integer_width, number);
        return record;
    }

    std::int32_t offset;
    std::int32_t length;
    element_number number;
};

// The number takes no part, so the stable sort leaves items with equal offset and length in the
// order of the walk.
bool compare_item_triples(const item_triple& left, const item_triple& right) {
    return std::tie(left.offset, left.length) < std::tie(right.offset, right.length);
}

// Overwrites the start of the work file with the group's triples and an end mark, and gives the triples.
// The file is not read back: what it holds is at hand.
std::vector<item_triple> collect_group_items(const group_operand& operand, dos::file& work_file) {
    // Nothing here shortens the file, so records of an earlier, larger group can remain behind the
    // end mark and have no meaning.
    work_file.seek(0);
    std::vector<item_triple> triples;
    allocating("copy_work_file_to_memory: source_elements", [&] {
        for (const element_record* item : subordinates(operand.elements, operand.group)) {
            if (item->mark == REDEFINES_mark::none) {
                triples.push_back({item->offset, item->length, item->number});
                work_file.write(triples.back().encode());
            }
        }
    });
    // A single integer and not a whole triple: it stands where the next record would have its
    // offset.
    std::string mark(integer_width, '\0');
    put_integer(mark, 0, end_mark);
    work_file.write(mark);
    return triples;
}

// At most max_triples of them, in the order of their offsets.
std::vector<item_triple> ready_for_matching(verb_context& ctx, std::vector<item_triple> triples) {
    if (triples.size() > max_triples) {
        data_message(ctx.run, data_problem::group_too_large,
                     {ctx.source_path(), " ", ctx.reader.place().line}, " ");
        // The cut comes before the sort, so what stays is the first 2,730 items of the walk and
        // not those with the lowest offsets.
        triples.resize(max_triples);
    }
    std::ranges::stable_sort(triples, compare_item_triples);
    return triples;
}

}  // namespace

std::vector<std::pair<element_number, element_number>> match_by_position(verb_context& ctx,
                                                                         const group_operand& sending,
                                                                         const group_operand& receiving) {
    std::vector<std::pair<element_number, element_number>> matches;
    auto senders = collect_group_items(sending, ctx.run.sending_items);
    auto receivers = collect_group_items(receiving, ctx.run.receiving_items);
    if (senders.empty() || receivers.empty()) {
        return matches;
    }
    senders = ready_for_matching(ctx, std::move(senders));
    receivers = ready_for_matching(ctx, std::move(receivers));

    auto sender = senders.begin();
    auto receiver = receivers.begin();
    while (sender != senders.end() && receiver != receivers.end()) {
        // Offsets count from the first item of each list, in 64 bits so that the subtraction
        // cannot overflow. Senders at 100 and 104 become 0 and 4, receivers at 20, 22 and 24
        // become 0, 2 and 4: the first two meet, the receiver at 2 is passed over, and 4 meets 4.
        // The list that is behind moves on, and on a tie both do.
        const auto order = std::int64_t{sender->offset} - senders[0].offset <=>
                           std::int64_t{receiver->offset} - receivers[0].offset;
        if (order == 0 && sender->length == receiver->length) {
            matches.emplace_back(sender->number, receiver->number);
        }
        sender += order <= 0 ? 1 : 0;
        receiver += order >= 0 ? 1 : 0;
    }
    return matches;
}

void write_corresponding(verb_context& ctx, const element_record& sending, const element_record& receiving,
                         relation_code code) {
    // Only the first item of each name counts.
    std::unordered_map<std::string_view, const element_record*> senders;
    for (const element_record* item : subordinates(ctx.elements, sending, group_extent::with_redefinitions)) {
        // emplace() leaves an existing key alone. The keys are views, so the map must not outlive
        // the names of the records.
        senders.emplace(item->name, item);
    }
    for (const element_record* receiver : named_subordinates(ctx.elements, receiving)) {
        const auto sender = senders.find(receiver->name);
        if (sender != senders.end() && sender->second->level == receiver->level) {
            write_relation(ctx, sender->second->number, receiver->number, code);
        }
    }
}

void write_io_relation(verb_context& ctx, element_number item, element_number counterpart,
                       io_direction direction, bool is_subordinate) {
    using enum relation_code;
    if (direction == io_direction::read) {
        // The side that gives the data goes first, as the sending item does in
        // write_corresponding().
        write_relation(ctx, counterpart, item, is_subordinate ? group_read : read);
    } else {
        write_relation(ctx, item, counterpart, is_subordinate ? group_write : write);
    }
}

void write_group_io(verb_context& ctx, std::string_view operand, element_number counterpart,
                    io_direction direction) {
    if (const auto group = qualified_name(ctx, operand)) {
        write_io_relation(ctx, group->number, counterpart, direction, false);
        for (const element_record* item : named_subordinates(ctx.elements, *group)) {
            write_io_relation(ctx, item->number, counterpart, direction, true);
        }
    }
}

}  // namespace kur::parser
