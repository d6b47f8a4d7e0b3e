/*
 * Turns control statements into relations between data items, procedures and the paragraph. The
 * handlers work on ctx.temp_buffer, and conditions go through process_condition(), which
 * overwrites that buffer. Text that is needed after such a call therefore has to live in a string
 * of its own. EVALUATE and SEARCH leave their relation code in ctx.run.condition_code for the WHEN
 * statements behind them, so they must be handled first.
 */
#include "parser/verbs/control_flow.h"

namespace kur::parser {
namespace {

// Relates each data name of a condition. A leading IF, WHEN or UNTIL is named by `keyword`.
void process_condition(verb_context& ctx, std::string_view condition, relation_code code,
                       std::string_view keyword = {}) {
    // The temporary string is built before the assignment, so `condition` may be a view of
    // temp_buffer itself, which is what IF_function() passes.
    ctx.temp_buffer = std::string{condition};
    find_delete_subscripts(ctx);
    // clang-format off
    delete_reserved_word(ctx.temp_buffer, {
        " GREATER ", " IS ", " NOT ", " THAN ", " > ", " >= ", " <= ", " LESS ", " < ", " EQUAL ", " = ", " TO ",
        " ** ", " * ", " + ", " / ", " - ", "**", "*", "+", "/", "=", ">", "<",
        " AND ", " OR ", " NUMERIC ", " ALPHABETIC ", " ALPHABETIC-LOWER ", " ALPHABETIC-UPPER ",
        " HIGH-VALUES ", " HIGH-VALUE ", " LOW-VALUES ", " LOW-VALUE ", " DBCS ", " ALL ",
        " POSITIVE ", " NEGATIVE ", " ZERO ", " KANJI ", " ZEROES ", " ZEROS ", " SPACE ", " SPACES ",
        " ADDRESS ", " NULL ", " NULLS "});
    // clang-format on
    std::string_view names = ctx.temp_buffer;
    // With operators and figurative constants gone, "IF A > B AND C = ZERO " comes down to A, B
    // and C. A minus is deleted only between blanks, since a hyphen can be part of a name.
    drop_prefix(names, keyword);
    for (const std::string_view operand : operands(names)) {
        if (const auto item = data_item(ctx, operand)) {
            write_relation(ctx, item->number, no_element, code);
            flows_in(ctx, item->number);
        }
    }
}

// The parts of the text between the occurrences of a keyword such as " ALSO ".
std::vector<std::string> split(std::string_view text, std::string_view keyword) {
    std::vector<std::string> parts;
    // `rest` starts out set, so a text without the keyword comes back whole as the single part.
    for (std::optional rest{text}; rest; rest = after(*rest, keyword)) {
        parts.emplace_back(before(*rest, keyword));
    }
    return parts;
}

// A name with its qualifier, if any.
std::string_view take_procedure_name(std::string_view& text) {
    const auto name = take_operand(text);
    // SECTION goes too, so that a THRU behind it comes to the front of `text`, where
    // perform_procedure() looks for it.
    drop_prefix(text, "SECTION ");
    return name;
}

// The reader removes one period. A second one, or one that REPLACING brought in, is no part of the name.
std::string_view without_period(std::string_view text) {
    const auto name = first_word(text);
    return name.substr(0, name.size() - (name.ends_with('.') ? 1 : 0));
}

// An item that steers the statement as a whole: (none, item, code) and its flow into the paragraph.
void write_control_item(verb_context& ctx, std::string_view operand, relation_code code) {
    if (const auto item = qualified_name(ctx, operand)) {
        write_relation(ctx, no_element, item->number, code);
        flows_in(ctx, item->number);
    }
}

// "I FROM 1 BY 1 UNTIL condition", and the same behind each AFTER.
void VARYING_function(verb_context& ctx, std::string phrases) {
    // With FROM and BY gone, "I FROM 1 BY 1 UNTIL I > 9 " starts with the item and its values, "I
    // 1 1 ". The loop handles one such phrase a pass and ends when no AFTER follows.
    delete_reserved_word(phrases, {" FROM ", " BY "});
    for (std::optional<std::string_view> rest{phrases}; rest;) {
        if (!contains(*rest, " UNTIL ")) {
            abandon_statement(ctx, data_problem::bad_PERFORM, *rest);
        }
        // Both parts are views of `phrases`, which this function owns, so they outlast the changes
        // to temp_buffer below.
        const auto variation = before(*rest, " UNTIL ");
        const auto condition = rest->substr(variation.size());

        ctx.temp_buffer = variation;
        find_delete_subscripts(ctx);
        std::string_view values = ctx.temp_buffer;
        // The first operand is the varied item, and those behind it are its start and its step.
        const auto varied = qualified_name(ctx, take_operand(values));
        for (const std::string_view operand : operands(values)) {
            if (const auto value = value_source(ctx, operand); value && varied) {
                write_relation(ctx, *value, varied->number, relation_code::varying);
            }
        }
        // Has to come after the loop, because it overwrites the buffer that `values` looks into.
        process_condition(ctx, before(condition, " AFTER "), relation_code::perform, "UNTIL ");
        rest = after(condition, " AFTER ");
    }
}

// The count of an inline PERFORM is its first word, as in "5 TIMES ". In "P1 5 TIMES " the second
// word is 5, so P1 is taken for a procedure.
bool is_inline_PERFORM(std::string_view text) {
    return starts_with_any(text, {"WITH ", "TEST ", "UNTIL ", "VARYING "}) ||
           after_first_word(text).starts_with("TIMES ");
}

// Moves `text` past the names, so that the caller finds the next phrase at its start: "P1 THRU P3
// UNTIL X = 1 " gives P1 and P3 and leaves the UNTIL. Without THRU the range begins and ends with
// the same procedure.
void perform_procedure(verb_context& ctx, std::string_view& text) {
    const auto first = take_procedure_name(text);
    auto last = first;
    if (drop_prefix(text, "THRU ") || drop_prefix(text, "THROUGH ")) {
        if (text.empty()) {
            abandon_statement(ctx, data_problem::no_procedure_name, ctx.statement());
        }
        last = take_procedure_name(text);
    }
    write_name_relation(ctx, first, last, relation_code::perform);
}

}  // namespace

void PERFORM_function(verb_context& ctx) {
    prepare_statement(ctx);
    std::string_view rest = after_verb(ctx.temp_buffer);
    if (!rest.empty() && !is_inline_PERFORM(rest)) {
        perform_procedure(ctx, rest);
    }
    if (rest.empty()) {
        return;
    }
    // After these two lines "WITH TEST AFTER UNTIL X = 1 " starts with UNTIL, as the tests below
    // expect.
    drop_prefix(rest, "TEST ") || drop_prefix(rest, "WITH TEST ");
    drop_prefix(rest, "AFTER ") || drop_prefix(rest, "BEFORE ");

    if (rest.starts_with("UNTIL ")) {
        process_condition(ctx, rest, relation_code::perform, "UNTIL ");
    } else if (drop_prefix(rest, "VARYING ")) {
        // Passes a copy, since VARYING_function() refills the buffer that `rest` looks into.
        VARYING_function(ctx, std::string{rest});
    } else if (contains(rest, " TIMES ")) {
        format_write_subscripts(ctx, before(rest, " TIMES "), relation_code::perform);
    } else {
        abandon_statement(ctx, data_problem::bad_PERFORM, rest);
    }
}

void GO_function(verb_context& ctx) {
    prepare_statement(ctx);
    if (ctx.temp_buffer == "GO TO " || ctx.temp_buffer == "GO ") {
        abandon_statement(ctx, data_problem::no_procedure_name, ctx.statement());
    }
    if (auto selector = after(ctx.temp_buffer, " DEPENDING ")) {
        drop_prefix(*selector, "ON ");
        write_control_item(ctx, *selector, relation_code::depending_on);
    }
    std::string_view names = after_verb(before(ctx.temp_buffer, " DEPENDING "));
    drop_prefix(names, "TO ");
    for (const std::string_view name : operands(names)) {
        write_name_relation(ctx, without_period(name), without_period(name), relation_code::go_to);
    }
}

void ALTER_function(verb_context& ctx) {
    prepare_statement(ctx);
    // Makes "P1 TO PROCEED TO P2 " the same as "P1 TO P2 ", so the loop can look for a single TO
    // in each pair.
    delete_reserved_word(ctx.temp_buffer, {" PROCEED TO "});
    for (std::string_view rest = after_verb(ctx.temp_buffer); !rest.empty();) {
        const auto altered = without_period(rest);
        const auto target = after(rest, " TO ");
        // abandon_statement() must not come back here, because `target` is dereferenced next.
        if (!target || target->empty()) {
            abandon_statement(ctx, data_problem::bad_ALTER, rest);
        }
        rest = *target;
        // take_operand() also moves `rest` on to the next pair. The new target comes first in the
        // relation and the altered paragraph second.
        write_name_relation(ctx, without_period(take_operand(rest)), altered, relation_code::alter);
    }
}

void IF_function(verb_context& ctx) {
    prepare_statement(ctx);
    process_condition(ctx, ctx.temp_buffer, relation_code::condition, "IF ");
}

void EVALUATE_function(verb_context& ctx) {
    ctx.run.condition_code = relation_code::evaluate;
    prepare_statement(ctx);
    // split() returns copies, which stay intact while process_condition() refills the buffer.
    for (const std::string& subject : split(after_verb(ctx.temp_buffer), " ALSO ")) {
        if (!starts_with_any(subject, {"TRUE ", "FALSE "})) {
            process_condition(ctx, subject, relation_code::evaluate);
        }
    }
}

void WHEN_function(verb_context& ctx) {
    if (ctx.statement().starts_with("WHEN OTHER ")) {
        return;
    }
    prepare_statement(ctx);
    // For an EVALUATE, a range such as "1 THRU N" becomes two operands.
    if (ctx.run.condition_code == relation_code::evaluate) {
        delete_reserved_word(ctx.temp_buffer, {" THROUGH ", " THRU "});
    }
    // WHEN stands before the first object alone, so the keyword is emptied after one pass. `value`
    // serves just the test below; the object goes on with its WHEN, which process_condition()
    // drops itself.
    std::string_view keyword = "WHEN ";
    for (const std::string& object : split(ctx.temp_buffer, " ALSO ")) {
        std::string_view value = object;
        drop_prefix(value, keyword);
        if (!starts_with_any(value, {"ANY ", "TRUE ", "FALSE "})) {
            process_condition(ctx, object, ctx.run.condition_code, keyword);
        }
        keyword = {};
    }
}

void SEARCH_function(verb_context& ctx) {
    // WHEN_function() relates the search conditions with this code.
    ctx.run.condition_code = relation_code::search;
    prepare_statement(ctx);
    std::string_view rest = after_verb(ctx.temp_buffer);
    drop_prefix(rest, "ALL ");
    write_control_item(ctx, rest, relation_code::search);
    if (const auto index = after(rest, " VARYING ")) {
        write_control_item(ctx, *index, relation_code::search);
    }
}

}  // namespace kur::parser
