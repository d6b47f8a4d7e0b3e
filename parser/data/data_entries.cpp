/*
 * Turns data description entries, one statement at a time, into elements and the relations between
 * them. The level chooses the path: 01 and 77 close the record before them, 66 and 88 attach to
 * what came earlier, and other levels join the open record. Its nodes wait in entries.record and
 * are written together when an 01, a 77, a change of section or the end of the division closes it.
 * A node takes its number from next_element and add_element() then uses that number up, so no
 * other element may be made between the two.
 */
#include "parser/data/data_entries.h"

#include "common/text.h"
#include "parser/output/filter.h"

namespace kur::parser {
namespace {

struct entry_text {
    int level = no_level;
    std::string_view name = FILLER;
    std::string_view clauses;
};

void report(program_context& ctx, data_problem number, std::string_view text) {
    data_message(ctx.run, number, ctx.reader.place(), text);
}

int level_number(std::string_view word) {
    // A word of three or more characters, such as 001, is refused before it is read; 5 and 05 give
    // the same level.
    const int level = word.size() <= 2 ? leading_number(word) : no_level;
    const bool valid = is_hierarchy_level(level) || level == RENAMES_level || level == independent_level ||
                       level == condition_level;
    return valid ? level : no_level;
}

bool is_reserved_name(std::string_view name) {
    return COBOL_verb_code(name) != COBOL_verb::none || name == "FUNCTION";
}

entry_text get_element_name(program_context& ctx) {
    std::string_view rest = ctx.statement();
    // Braced initializers run in order, so take_word() has already moved rest past the level when
    // clauses copies it.
    entry_text entry{.level = level_number(take_word(rest)), .clauses = rest};
    // In 05 PIC X(3) the second word is a clause keyword: the name stays FILLER and clauses still
    // begins with PIC.
    if (entry.level == no_level || rest.empty() || is_clause_keyword(first_word(rest))) {
        return entry;
    }
    // The name is taken from entry.clauses and not from rest, so that rest still begins with it
    // for the message below.
    const auto name = take_word(entry.clauses);
    if (name.size() > max_data_name) {
        data_message(ctx.run, data_problem::name_too_long,
                     {ctx.run.current_program_id, ctx.reader.copybook_path}, rest);
    }
    entry.name = name.substr(0, max_data_name);
    // A reserved name is only reported; the entry goes on to be recorded under it.
    if (is_reserved_name(entry.name)) {
        report(ctx, data_problem::reserved_name, entry.clauses);
    }
    return entry;
}

// The node of the element that add_element() will make next.
element_node build_element_record(program_context& ctx, std::string_view name, int level) {
    return {.record = {.name = std::string{name},
                       .number = ctx.run.next_element,
                       .position = ctx.elements.take_position(),
                       .level = level},
            .line = ctx.reader.statement_line};
}

element_node sized_node(program_context& ctx, const entry_text& entry, usage_kind inherited_usage) {
    element_node node = build_element_record(ctx, entry.name, entry.level);
    const std::int32_t picture_length = PIC_function(entry.clauses);
    // An item's own usage wins over its group's. Under a COMP-3 group, PIC 9(5) without a usage is
    // packed and takes 5 / 2 + 1 = 3 bytes.
    node.usage = COMPUTATIONAL_ck(entry.clauses).value_or(inherited_usage);
    // A missing picture alone does not make a group: a COMP-1 item has none either, yet holds 4
    // bytes of its own.
    node.record.is_group = picture_length == 0 && node.usage == usage_kind::display;
    node.record.length = usage_size(picture_length, node.usage);
    return node;
}

// An 01 or 77 entry ends the record before it, and if it redefines anything it is that record.
void end_previous_record(program_context& ctx, data_entries& entries, const entry_text& entry) {
    const auto& nodes = entries.record.nodes;
    if (nodes.empty()) {
        return;
    }
    // The first node is the 01 itself. When it is the only one, nothing was placed under it, and
    // the relation with no_element records that it has no child.
    const element_number previous = nodes[0].record.number;
    if (nodes.size() == 1) {
        write_relation(ctx, no_element, previous, relation_code::child, nodes[0].line);
    }
    if (REDEFINES_function(entry.clauses)) {
        // The new entry has no element yet, hence next_element. The relation is written in both
        // directions, the second with the line of the older record.
        write_relation(ctx, ctx.run.next_element, previous, relation_code::redefines);
        write_relation(ctx, previous, ctx.run.next_element, relation_code::redefines, nodes[0].line);
    }
    // This comes last because it empties the record that nodes refers to.
    write_element_records(ctx, entries);
}

void add_record(program_context& ctx, data_entries& entries, const entry_text& entry) {
    // Placing comes before add_element(), because sized_node() reads the number that add_element()
    // then uses up.
    place_item(ctx, entries.record, sized_node(ctx, entry, usage_kind::display),
               REDEFINES_function(entry.clauses));
    add_element(ctx, entry.name);
}

// A 77 is written at once and never enters the layout, so entries.record stays empty behind it.
// add_condition_name() and lacks_record() depend on that to handle an 88 that follows a 77.
void add_independent_item(program_context& ctx, const entry_text& entry) {
    element_record record = sized_node(ctx, entry, usage_kind::display).record;
    record.length = 0;  // lengths only serve to match the items of groups
    add_element(ctx, entry.name);
    ctx.elements.write(record);
    write_relation(ctx, no_element, record.number, relation_code::child);
}

void add_subordinate_item(program_context& ctx, record_layout& layout, const entry_text& entry) {
    const element_node& group = begin_item(layout, entry.level);
    // The number is copied here because place_item() adds to the layout, after which the reference
    // to group may no longer hold. For the same reason placed is read before the index names are
    // added.
    const element_number parent = group.record.number;
    const OCCURS_clause table = OCCURS_function(entry.clauses);
    element_node node = sized_node(ctx, entry, group.usage);
    node.occurrences = table.occurrences;

    const element_node& placed = place_item(ctx, layout, std::move(node), REDEFINES_function(entry.clauses));
    const element_number item = add_element(ctx, entry.name, element_type::data, placed.record.offset);
    for (const std::string_view name : table.index_names) {
        // Each index name becomes an element of its own that takes no storage. The item's element
        // is made before this loop, so the item keeps the number its node was given.
        add_without_storage(layout, build_element_record(ctx, name, no_level));
        write_relation(ctx, add_element(ctx, name), item, relation_code::index);
    }
    write_relation(ctx, item, parent, relation_code::child);
}

// A VALUE that looks like a program's name is an element, so that a CALL through this item can be traced.
void write_data_name_entity(program_context& ctx, const entry_text& entry, element_number item) {
    if (const auto token = VALUE_literal(entry.clauses)) {
        if (const std::string text = take_literal(ctx.literals(), *token); is_program_literal(text)) {
            write_relation(ctx, add_element(ctx, text), item, relation_code::value);
        }
    }
}

void add_data_item(program_context& ctx, data_entries& entries, const entry_text& entry) {
    entries.last_data_level = entry.level;
    // Read before anything is made: the item's element is the next one, while index names and a
    // VALUE literal take later numbers. The 88 entries that follow are related to this item.
    entries.last_data_item = ctx.run.next_element;
    if (entry.level == record_level) {
        end_previous_record(ctx, entries, entry);
        add_record(ctx, entries, entry);
    } else if (entry.level == independent_level) {
        end_previous_record(ctx, entries, entry);
        add_independent_item(ctx, entry);
    } else {
        add_subordinate_item(ctx, entries.record, entry);
    }
    write_data_name_entity(ctx, entry, entries.last_data_item);
}

void add_condition_name(program_context& ctx, data_entries& entries, const entry_text& entry) {
    element_node node = build_element_record(ctx, entry.name, condition_level);
    write_relation(ctx, entries.last_data_item, node.record.number, relation_code::condition_name);
    // An empty record here means that the condition belongs to a 77, so there is no layout to
    // place it in and it is written directly. Otherwise it is placed among the nodes and its
    // element gets the offset found there.
    if (entries.record.nodes.empty()) {
        ctx.elements.write(node.record);
        add_element(ctx, entry.name);
    } else {
        const element_node& placed = place_item(ctx, entries.record, std::move(node), std::nullopt);
        add_element(ctx, entry.name, element_type::data, placed.record.offset);
    }
}

void add_RENAMES_item(program_context& ctx, record_layout& layout, const entry_text& entry) {
    const auto clause = RENAMES_function(entry.clauses);
    if (!clause) {
        report(ctx, data_problem::no_RENAMES, entry.clauses);
        return;
    }
    const extent covered = RENAMES_relations(ctx, layout, ctx.run.next_element, *clause);
    // A 66 without an open record gets this far, as lacks_record() lets that level by. Leaving
    // before build_element_record() means that no position is taken for a node that would never be
    // written.
    if (layout.nodes.empty()) {
        return;
    }
    element_node node = build_element_record(ctx, entry.name, RENAMES_level);
    // A 66 describes storage that other items already occupy, so its offset and length are those
    // of the covered extent and not of a picture.
    layout.offset = node.record.offset = covered.offset;
    node.record.length = covered.length;
    add_without_storage(layout, std::move(node));
    add_element(ctx, entry.name, element_type::data, covered.offset);
}

// With no open record, an 05 is refused, and so is an 88 unless the latest data item was a 77. An
// 01 or 77 needs no record before it and passes.
bool lacks_record(const data_entries& entries, int level) {
    return entries.record.nodes.empty() &&
           (level == condition_level ? entries.last_data_level != independent_level
                                     : is_hierarchy_level(level) && level != record_level);
}

}  // namespace

void process_data_descript(program_context& ctx, data_entries& entries) {
    // exchange() stores the new section and returns the old one, so the test holds only when the
    // section has changed. The record in hand is written then; otherwise an 05 at the start of the
    // new section would join a record of the old one.
    if (std::exchange(entries.section, ctx.reader.division_state) != ctx.reader.division_state) {
        write_element_records(ctx, entries);
    }
    const entry_text entry = get_element_name(ctx);
    if (entry.level == no_level) {
        report(ctx, data_problem::bad_level_number, ctx.statement());
    } else if (lacks_record(entries, entry.level)) {
        report(ctx, data_problem::item_outside_record, entry.clauses);
    } else if (entry.level == condition_level) {
        add_condition_name(ctx, entries, entry);
    } else if (entry.level == RENAMES_level) {
        add_RENAMES_item(ctx, entries.record, entry);
    } else {
        add_data_item(ctx, entries, entry);
    }
}

void write_element_records(program_context& ctx, data_entries& entries) {
    for (const element_node& node : entries.record.nodes) {
        // FILLER items are left out of the name matching but are written like the others.
        if (node.record.name != FILLER) {
            write_dte_match(ctx.run, node.record.name);
        }
        ctx.elements.write(node.record);
    }
    // Emptying the record makes a second call harmless and tells lacks_record() that no record is
    // open.
    entries.record = {};
}

}  // namespace kur::parser
