/*
 * Turns the verbs that search, join or split text into relations between elements. A statement is
 * first brought into shape in ctx.temp_buffer, which the helpers rewrite in place; operands are
 * then cut from it and looked up, and names that resolve get relations. The views cut from the
 * buffer point into it, so it must stay unchanged while they are in use. INSPECT and TRANSFORM
 * share one routine, while STRING and UNSTRING drop their literals first.
 */
#include "parser/verbs/string_verbs.h"

namespace kur::parser {
namespace {

// The flow relations of these verbs run the other way round.
void inspect(verb_context& ctx, word_list noise_words, relation_code code) {
    prepare_statement(ctx);
    // Keywords have to go before operands() cuts up the rest, or they would be looked up as data
    // items: INSPECT A TALLYING B FOR ALL C shrinks to INSPECT A B C.
    delete_reserved_word(ctx.temp_buffer, noise_words);
    find_delete_subscripts(ctx);
    // take_operand moves rest past the inspected item, so the loop below sees the others alone. If
    // A, B and C all resolve, the relations are A to paragraph, paragraph to B, B to A, paragraph
    // to C and C to A.
    std::string_view rest = after_verb(ctx.temp_buffer);
    const auto inspected = qualified_name(ctx, take_operand(rest));
    if (!inspected) {
        return;
    }
    write_relation(ctx, inspected->number, ctx.paragraph, relation_code::flow_out);
    for (const std::string_view operand : operands(rest)) {
        if (const auto item = data_item(ctx, operand)) {
            write_relation(ctx, ctx.paragraph, item->number, relation_code::flow_in);
            write_relation(ctx, item->number, inspected->number, code);
        }
    }
}

// Leaves data names, keywords and figurative constants.
void prepare_without_literals(verb_context& ctx) {
    prepare_statement(ctx);
    std::string text;
    for (const std::string_view word : words(ctx.temp_buffer)) {
        // A name may stand against a literal without a blank; the X of a hexadecimal literal is none.
        if (const auto name = word.substr(0, word.find('"')); name.size() == word.size() || name.size() > 1) {
            // X"1F" leaves a name of one letter out of five characters and is dropped; an item
            // that is itself called X has no quote, keeps its full length and stays.
            text.append(name) += ' ';
        }
    }
    // The words are views into the old buffer, so the new text is built aside and moved in after
    // the loop.
    ctx.temp_buffer = std::move(text);
    find_delete_subscripts(ctx);
}

// A delimiter, pointer or counter: (none, item, code), and a flow relation as `flows` writes it.
void write_auxiliary_item(verb_context& ctx, const element_record* item, relation_code code,
                          void (*flows)(verb_context&, element_number)) {
    // A null item is skipped, so callers can pass the result of a lookup unchecked.
    if (item) {
        write_relation(ctx, no_element, item->number, code);
        flows(ctx, item->number);
    }
}

// Takes "KEYWORD [IN] operand" from the front of the text, if it is there, and gives the operand's item.
const element_record* take_IN_phrase(verb_context& ctx, std::string_view& text, std::string_view keyword) {
    // Without the keyword the text stays as it was. With it the operand is consumed even if its
    // name does not resolve, so the caller can go on behind it.
    if (!drop_prefix(text, keyword)) {
        return nullptr;
    }
    drop_prefix(text, "IN ");
    return data_item(ctx, take_operand(text));
}

}  // namespace

void INSPECT_function(verb_context& ctx) {
    inspect(ctx,
            {" TALLYING ", " CHARACTERS ", " BEFORE ", " AFTER ", " INITIAL ", " FOR ", " ALL ", " LEADING ",
             " BY ", " FIRST ", " REPLACING ", " TO ", " CONVERTING "},
            relation_code::inspect);
}

void TRANSFORM_function(verb_context& ctx) {
    inspect(ctx, {" CHARACTERS ", " FROM ", " TO "}, relation_code::transform);
}

void EXAMINE_function(verb_context& ctx) {
    prepare_statement(ctx);
    find_delete_subscripts(ctx);
    // The examined item alone is recorded; whatever follows its name is not looked at.
    if (const auto item = qualified_name(ctx, after_verb(ctx.temp_buffer))) {
        write_relation(ctx, item->number, ctx.paragraph, relation_code::flow_out);
    }
}

// Only the senders of the first DELIMITED phrase are recorded.
void STRING_function(verb_context& ctx) {
    constexpr auto code = relation_code::string;
    prepare_without_literals(ctx);
    const auto into = after(ctx.temp_buffer, " INTO ");
    // abandon_statement must not return, because the empty optional would be read below.
    if (!into) {
        abandon_statement(ctx, data_problem::missing_keyword, ctx.temp_buffer, "     ");
    }
    const auto target = qualified_name(ctx, *into);
    const auto text = after_verb(ctx.temp_buffer);
    // Literal senders are gone by now: STRING "A" DELIMITED BY SIZE INTO X arrives as DELIMITED BY
    // SIZE INTO X, with no sender to relate to the target.
    if (starts_with_any(text, {"DELIMITED ", "INTO "})) {
        write_auxiliary_item(ctx, target, code, text.starts_with("INTO ") ? flows_out : flows_in);
        return;
    }

    auto delimiter = after(text, " DELIMITED ");
    if (!delimiter) {
        abandon_statement(ctx, data_problem::STRING_without_DELIMITED, text);
    }
    for (const std::string_view operand : operands(before(text, " DELIMITED "))) {
        if (const auto sender = data_item(ctx, operand); sender && target) {
            write_relation(ctx, sender->number, target->number, code);
            flows_in(ctx, sender->number);
        }
    }
    drop_prefix(*delimiter, "BY ");
    // SIZE is no data item, and INTO comes first when the delimiter was a literal that has been
    // removed.
    if (!starts_with_any(*delimiter, {"SIZE ", "INTO "})) {
        write_auxiliary_item(ctx, data_item(ctx, *delimiter), code, flows_out);
    }
    if (const auto pointer = after(*delimiter, " POINTER ")) {
        write_auxiliary_item(ctx, qualified_name(ctx, *pointer), code, flows_in);
    }
}

void UNSTRING_function(verb_context& ctx) {
    constexpr auto code = relation_code::unstring;
    prepare_without_literals(ctx);
    // With these words gone, DELIMITED BY A OR ALL B reads DELIMITED A B, and the delimiters can
    // be taken as a plain list of operands.
    delete_reserved_word(ctx.temp_buffer, {" NOT ", " ON ", " OVERFLOW ", " BY ", " OR ", " ALL ", " WITH "});
    if (const auto pointer = after(ctx.temp_buffer, " POINTER ")) {
        write_auxiliary_item(ctx, data_item(ctx, *pointer), code, flows_out);
    }
    if (auto tally = after(ctx.temp_buffer, " TALLYING ")) {
        drop_prefix(*tally, "IN ");
        write_auxiliary_item(ctx, qualified_name(ctx, *tally), code, flows_out);
    }

    // Both trailing phrases are cut off, or the receiver loop would take their keywords and items
    // for receivers.
    const auto text = before(before(ctx.temp_buffer, " POINTER "), " TALLYING ");
    for (const std::string_view delimiter :
         operands(after(before(text, " INTO "), " DELIMITED ").value_or(""))) {
        write_auxiliary_item(ctx, data_item(ctx, delimiter), code, flows_out);
    }
    const auto sender = qualified_name(ctx, after_verb(text));
    // Each pass takes one receiver and the phrases behind it. From A DELIMITER IN D COUNT IN C B
    // the first pass takes A, D and C, the second B. The optional phrases are tried in this order.
    for (std::string_view rest = after(text, " INTO ").value_or(""); !rest.empty();) {
        if (const auto receiver = qualified_name(ctx, take_operand(rest)); receiver && sender) {
            write_relation(ctx, sender->number, receiver->number, code);
            flows_out(ctx, receiver->number);
        }
        write_auxiliary_item(ctx, take_IN_phrase(ctx, rest, "DELIMITER "), code, flows_in);
        write_auxiliary_item(ctx, take_IN_phrase(ctx, rest, "COUNT "), code, flows_out);
    }
}

}  // namespace kur::parser
