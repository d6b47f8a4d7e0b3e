/*
 * Records what the arithmetic verbs read and change, as relations from senders to receivers. Each
 * verb first reduces the statement in temp_buffer to operands and keywords, then splits it at the
 * keyword that decides which side is changed. ADD, SUBTRACT, MULTIPLY and DIVIDE pair the two
 * sides in write_arith_verbs, while COMPUTE takes its expression apart itself. The steps work on
 * the same buffer, so their order matters.
 */
#include "parser/verbs/arithmetic.h"

#include "parser/verbs/group_items.h"

namespace kur::parser {
namespace {

// Of the keywords that occur, the last of the list: GIVING outranks TO wherever they stand.
std::string_view find_arith_keyword(verb_context& ctx, word_list keywords) {
    // The blanks around each keyword keep a data name such as TO-DATE from matching.
    for (auto keyword = std::rbegin(keywords); keyword != std::rend(keywords); ++keyword) {
        if (contains(ctx.temp_buffer, *keyword)) {
            return *keyword;
        }
    }
    // Does not return, so a caller can rely on having a keyword.
    abandon_statement(ctx, data_problem::missing_keyword, ctx.temp_buffer);
}

struct arithmetic_operands {
    std::string senders;
    std::string receiver_list;
};

arithmetic_operands split_at(verb_context& ctx, word_list keywords) {
    const auto keyword = find_arith_keyword(ctx, keywords);
    // Both halves are copies, so temp_buffer still holds the keywords for later tests.
    arithmetic_operands split{std::string{before(ctx.temp_buffer, keyword)},
                              std::string{after(ctx.temp_buffer, keyword).value_or("")}};
    // In "A TO B GIVING C" the split falls at GIVING, which leaves TO among the senders. Once it
    // is deleted, A and B are both senders and C is the receiver.
    if (keyword == " GIVING ") {
        delete_reserved_word(split.senders, keywords);
    }
    return split;
}

// Leaves the operands and the keywords between them. Says whether the statement has CORRESPONDING.
bool prepare_arithmetic(verb_context& ctx) {
    prepare_statement(ctx);
    find_delete_subscripts(ctx);
    drop_verb(ctx);
    const bool corresponding = starts_with_any(ctx.temp_buffer, {"CORR ", "CORRESPONDING "});
    if (corresponding) {
        // CORRESPONDING now stands first, where the verb was, so the same call removes it.
        drop_verb(ctx);
    }
    delete_reserved_word(ctx.temp_buffer, {" ROUNDED ", " NOT ", " ON ", " SIZE ", " ERROR "});
    return corresponding;
}

struct last_operands {
    const element_record* sender = nullptr;
    const element_record* receiver = nullptr;
};

// Relates every sender to every receiver.
last_operands write_arith_verbs(verb_context& ctx, const arithmetic_operands& split, relation_code code) {
    last_operands last;
    const auto receivers = operands(split.receiver_list);
    for (const std::string_view sender : operands(split.senders)) {
        // Overwritten for each sender, so the result holds the last pair. CORRESPONDING has one
        // group on either side, and there the last pair is the only one.
        last.sender = data_item(ctx, sender);
        if (last.sender) {
            flows_in(ctx, last.sender->number);
        }
        for (const std::string_view receiver : receivers) {
            last.receiver = qualified_name(ctx, receiver);
            // A literal sender is recorded as no_element, so "ADD 1 TO A" still shows that A
            // changes. A data name that could not be resolved gives no relation.
            if (last.receiver && (last.sender || !is_data_name(sender))) {
                write_relation(ctx, last.sender ? last.sender->number : no_element, last.receiver->number,
                               code);
                flows_out(ctx, last.receiver->number);
            }
        }
    }
    return last;
}

void add_or_subtract(verb_context& ctx, std::string_view keyword, relation_code code,
                     relation_code corresponding_code) {
    const bool corresponding = prepare_arithmetic(ctx);
    const last_operands groups = write_arith_verbs(ctx, split_at(ctx, {keyword, " GIVING "}), code);
    // The relation between the groups themselves is already written; this adds their matching
    // items, and needs both groups resolved.
    if (corresponding && groups.sender && groups.receiver) {
        write_corresponding(ctx, *groups.sender, *groups.receiver, corresponding_code);
    }
}

// Records the REMAINDER phrase and cuts it off.
void REMAINDER_function(verb_context& ctx) {
    for (const std::string_view operand : operands(after(ctx.temp_buffer, " REMAINDER ").value_or(""))) {
        if (const auto item = qualified_name(ctx, operand)) {
            write_relation(ctx, no_element, item->number, relation_code::remainder);
            flows_out(ctx, item->number);
        }
    }
    // What is left ends before the phrase, so that the split does not count the remainder among
    // the receivers of the quotient.
    ctx.temp_buffer.resize(before(ctx.temp_buffer, " REMAINDER ").size());
}

}  // namespace

void ADD_function(verb_context& ctx) {
    add_or_subtract(ctx, " TO ", relation_code::add, relation_code::add_corresponding);
}

void SUBTRACT_function(verb_context& ctx) {
    add_or_subtract(ctx, " FROM ", relation_code::subtract, relation_code::subtract_corresponding);
}

void MULTIPLY_function(verb_context& ctx) {
    prepare_arithmetic(ctx);
    write_arith_verbs(ctx, split_at(ctx, {" BY ", " GIVING "}), relation_code::multiply);
}

// REMAINDER has to go before the split. "DIVIDE A INTO B" relates A to B, "DIVIDE A BY B" relates
// B to A after the swap, and "DIVIDE A BY B GIVING C" relates both A and B to C.
void DIVIDE_function(verb_context& ctx) {
    prepare_arithmetic(ctx);
    REMAINDER_function(ctx);
    arithmetic_operands split = split_at(ctx, {" INTO ", " BY ", " GIVING "});
    // DIVIDE A BY B changes A.
    if (contains(ctx.temp_buffer, " BY ") && !contains(ctx.temp_buffer, " GIVING ")) {
        std::swap(split.senders, split.receiver_list);
    }
    write_arith_verbs(ctx, split, relation_code::divide);
}

// Only the first receiver is recorded.
void COMPUTE_function(verb_context& ctx) {
    prepare_statement(ctx);
    find_delete_subscripts(ctx);
    drop_verb(ctx);
    delete_reserved_word(ctx.temp_buffer, {" ROUNDED "});
    // The blank in front lets a leading sign match: "A = - B" leaves "- B", and " - " is found
    // only with a blank before it.
    std::string expression = ' ' + split_at(ctx, {" EQUALS ", " EQUAL ", " = "}).receiver_list;
    // The minus sign is listed only with blanks around it, since a bare hyphen is part of names
    // such as NET-PAY.
    delete_reserved_word(expression, {" NOT ", " ON ", " SIZE ", " ERROR ", " EQUALS ", " EQUAL ", " = ",
                                      " ** ", " * ", " + ", " / ", " - ", "=", "**", "*", "+", "/"});

    // The buffer still holds the whole statement, but qualified_name reads its first operand and
    // stops at the equals sign.
    const auto receiver = qualified_name(ctx, ctx.temp_buffer);
    if (receiver) {
        flows_out(ctx, receiver->number);
    }
    for (const std::string_view operand : operands(expression)) {
        // Literals are passed over here, so "COMPUTE A = 5" records the change of A but no
        // relation. An operand counts as read only if the receiver was resolved.
        if (const auto item = data_item(ctx, operand); item && receiver) {
            write_relation(ctx, item->number, receiver->number, relation_code::compute);
            flows_in(ctx, item->number);
        }
    }
}

}  // namespace kur::parser
