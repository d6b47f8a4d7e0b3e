/*
 * Relates the senders of MOVE and SET to their receivers, and marks the items that INITIALIZE
 * changes. MOVE and SET deal with subscripts first, so that the rest splits into plain operands.
 * For a receiver of a MOVE, write_prc() records the move itself and move_group_items() adds the
 * relations between the members of groups. A SET may hold several phrases, which
 * find_SET_delimiter() splits off one at a time.
 */
#include "parser/verbs/data_movement.h"

#include "parser/verbs/group_items.h"

namespace kur::parser {
namespace {

// Two elementary items need nothing more than the move that write_prc() has recorded. A group on
// either side is enough to pair the members by position.
void move_group_items(verb_context& ctx, const element_record& sender, const element_record& receiver,
                      bool corresponding) {
    if (corresponding) {
        write_corresponding(ctx, sender, receiver, relation_code::move_corresponding);
    } else if (sender.is_group || receiver.is_group) {
        for (const auto& [from, to] :
             match_by_position(ctx, {ctx.elements, sender}, {ctx.elements, receiver})) {
            write_relation(ctx, from, to, relation_code::group_move);
        }
    }
}

// A null sender is a literal when `sends_literal`, and otherwise a name that was not found.
void write_prc(verb_context& ctx, const element_record* sender, bool sends_literal, element_number receiver) {
    // A literal is recorded as a move from no_element, while an unknown name gets no move. The
    // receiver changes in both cases, so its flow is written regardless.
    if (sender || sends_literal) {
        write_relation(ctx, sender ? sender->number : no_element, receiver, relation_code::move);
    }
    flows_out(ctx, receiver);
}

// "MOVE A TO B C " gives one flow in for A, but a move and a flow out for B and again for C.
void move_each_receiver(verb_context& ctx, std::string_view sender_text, std::string_view receivers,
                        bool corresponding) {
    bool first_receiver = true;
    for (const std::string_view operand : operands(receivers)) {
        const auto sender = data_item(ctx, sender_text);
        // Clears the flag on the first pass even when the sender is unknown, so the sender flows
        // in once however many receivers follow.
        if (std::exchange(first_receiver, false) && sender) {
            flows_in(ctx, sender->number);
        }
        if (const auto receiver = data_item(ctx, operand)) {
            write_prc(ctx, sender, !is_data_name(sender_text), receiver->number);
            if (sender) {
                move_group_items(ctx, *sender, *receiver, corresponding);
            }
        }
    }
}

bool is_switch_value(std::string_view word) {
    return is_one_of(word, {"ON", "OFF", "TRUE"});
}

// Both members are views of the text given to find_SET_delimiter() and last as long as that text
// does.
struct SET_phrase {
    std::string_view receivers;
    std::string_view value;  // and all that follows it
};

// Splits "receivers TO value", "receivers UP BY value" or "receivers DOWN BY value".
std::optional<SET_phrase> find_SET_delimiter(std::string_view text) {
    // Starts behind the first word, which has to be a receiver. In "A B TO 5 C TO 6 " the search
    // stops at TO with the receivers "A B " and the value "5 C TO 6 ".
    for (std::string_view rest = after_first_word(text); !rest.empty();) {
        const auto receivers = text.substr(0, text.size() - rest.size());
        // Tested before the word is taken, because a switch value without TO in front is itself
        // the start of the value.
        if (is_switch_value(first_word(rest))) {
            return SET_phrase{receivers, rest};
        }
        if (is_one_of(take_word(rest), {"TO", "UP", "DOWN"})) {
            drop_prefix(rest, "BY ");
            return SET_phrase{receivers, rest};
        }
    }
    return std::nullopt;
}

// SET ADDRESS OF target TO source
void set_address(verb_context& ctx, std::string_view text) {
    drop_prefix(text, "OF ");
    if (contains(text, " TO ")) {
        const auto target = qualified_name(ctx, take_operand(text));
        drop_prefix(text, "TO ");
        const auto source = qualified_name(ctx, text);
        if (target && source) {
            write_relation(ctx, source->number, target->number, relation_code::set);
        }
    }
}

}  // namespace

void MOVE_function(verb_context& ctx) {
    // Read from the statement, because CORR and CORRESPONDING are deleted from the working copy
    // below.
    const bool corresponding = starts_with_any(after_verb(ctx.statement()), {"CORR ", "CORRESPONDING "});
    prepare_statement(ctx);
    find_delete_subscripts(ctx);
    // Must come before drop_verb(): the patterns start with a blank, which for a word right behind
    // MOVE is the one that follows the verb.
    delete_reserved_word(ctx.temp_buffer, {" ALL ", " CORRESPONDING ", " CORR "});
    drop_verb(ctx);
    const auto receivers = after(ctx.temp_buffer, " TO ");
    if (!receivers) {
        abandon_statement(ctx, data_problem::missing_keyword, ctx.temp_buffer, "MOVE_function()");
    }
    move_each_receiver(ctx, before(ctx.temp_buffer, " TO "), *receivers, corresponding);
}

// INITIALIZE changes each item that stands before its REPLACING phrase.
void INITIALIZE_function(verb_context& ctx) {
    prepare_statement(ctx);
    const auto items = before_first_of(after_verb(ctx.temp_buffer), {" REPLACING ", " DATA BY ", " BY "});
    for (const std::string_view operand : operands(items)) {
        if (const auto item = qualified_name(ctx, operand)) {
            write_relation(ctx, item->number, ctx.paragraph, relation_code::flow_out);
        }
    }
}

void SET_function(verb_context& ctx) {
    prepare_statement(ctx);
    find_delete_subscripts(ctx);
    std::string_view rest = after_verb(ctx.temp_buffer);
    if (drop_prefix(rest, "ADDRESS ")) {
        set_address(ctx, rest);
        return;
    }
    // One phrase is taken off the front in each pass. "A B TO 5 C TO 6 " sets A and B first and
    // leaves "C TO 6 " for the next.
    while (!rest.empty()) {
        const auto phrase = find_SET_delimiter(rest);
        if (!phrase) {
            abandon_statement(ctx, data_problem::bad_SET, rest);
        }
        rest = phrase->value;
        const bool is_name = !is_switch_value(first_word(rest)) && is_data_name(rest);
        // A literal or switch value has no_element as its source and is still recorded. A name
        // without a source leaves `value` unset, and then the receivers get nothing.
        const auto value = is_name ? value_source(ctx, rest) : no_element;
        // Moves past the value, or the next search would take it for a receiver.
        is_name ? take_operand(rest) : take_word(rest);

        for (const std::string_view operand : operands(phrase->receivers)) {
            if (const auto receiver = data_item(ctx, operand); receiver && value) {
                write_relation(ctx, *value, receiver->number, relation_code::set);
                flows_out(ctx, receiver->number);
            }
        }
    }
}

}  // namespace kur::parser
