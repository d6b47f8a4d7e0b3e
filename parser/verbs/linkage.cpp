/*
 * Follows a CALL from the calling program into an entry point of the called one. CALL_statement()
 * must run first, while the statement is in hand; it packs the name, the element, the line and the
 * cleaned argument text into a call_context. USING_function() then relates that CALL to an entry
 * point and pairs arguments with parameters, writing relations in both programs. What was done
 * before is remembered in the entry point, and the argument text moves out of the call_context
 * once it is used.
 */
#include "parser/verbs/linkage.h"

#include "parser/verbs/group_items.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

void delete_CALL_words(std::string& text) {
    // LENGTH OF X passes a number and not X. "0 OF X" keeps its place as one operand, and is a literal.
    constexpr std::string_view length_of = " LENGTH OF ";
    // This must come before " LENGTH " is deleted below. "A LENGTH OF B" would otherwise shrink to
    // "A OF B", one qualified name in place of two arguments; here it becomes "A 0 OF B".
    for (auto at = text.find(length_of); at != npos; at = text.find(length_of, at)) {
        text.replace(at, length_of.size(), " 0 OF ");
    }
    delete_reserved_word(
        text, {" BY ", " REFERENCE ", " CONTENT ", " VALUE ", " ON ", " OVERFLOW ", " EXCEPTION ", " NOT ",
               " ADDRESS OF ", " LENGTH ", " RETURNING ", " GIVING ", " INTO "});
}

std::string take_called_name(verb_context& ctx) {
    const auto text = after_verb(ctx.statement());
    std::string name = take_name(ctx.literals(), text);
    // Hexadecimal literals and names that are too long share the one name "unknown".
    return text.starts_with("X\"") || name.size() > max_program_name ? "unknown" : name;
}

std::optional<std::string> take_arguments(verb_context& ctx) {
    try {
        prepare_statement(ctx);
        delete_CALL_words(ctx.temp_buffer);
        const auto arguments = after(ctx.temp_buffer, " USING ");
        if (!arguments) {
            return std::nullopt;
        }
        // `arguments` is a view into this same buffer, so the text is copied out before the buffer
        // is assigned.
        ctx.temp_buffer = std::string{*arguments};
        find_delete_subscripts(ctx);
        return ctx.temp_buffer;
    } catch (const statement_abandoned&) {
        return std::nullopt;  // the call itself is still worth following
    }
}

std::optional<std::string> take_parameters(verb_context& called, const std::string& using_text) {
    try {
        // The called program's own working copy is overwritten here.
        called.temp_buffer = using_text;
        delete_CALL_words(called.temp_buffer);
        find_delete_subscripts(called);
        return std::string{after_first_word(called.temp_buffer)};
    } catch (const statement_abandoned&) {
        return std::nullopt;
    }
}

void report_count_mismatch(const call_context& call, verb_context& called) {
    const verb_context& caller = call.calling_member;
    // The place is that of the CALL, though the message goes to the run of the called program. The
    // temporary strings live until the whole expression ends, so the pointers stay valid while
    // format() reads them.
    data_message(called.run, data_problem::argument_count, caller.reader.place(),
                 format("%s called %s\n", std::string{dos::file_name(caller.source_path())}.c_str(),
                        std::string{dos::file_name(called.source_path())}.c_str()));
}

struct pairing {
    call_context& call;
    verb_context& called;
    entry_point& entry;
    bool is_recording;  // this CALL is the first that passes the entry point arguments
};

// Each pair is written twice: as the calling program sees it, and as the called one does.
void write_parms_prc(const pairing& link, element_number argument, element_number parameter,
                     relation_code code) {
    // A relation carries a line of the program it is written for: the CALL's here, the entry
    // point's in the next one.
    write_relation(link.call.calling_member, parameter, argument, code, link.call.call_line);
    write_relation(link.called, argument, parameter, code, link.entry.line);
}

void pair_argument(const pairing& link, std::string_view argument_text, std::string_view parameter_text) {
    verb_context& caller = link.call.calling_member;
    const element_record* argument = data_item(caller, argument_text);
    const element_record* parameter = qualified_name(link.called, parameter_text);

    // A literal or constant goes on with `no_element`. A data name that was not found is left out,
    // but its parameter can still be recorded below.
    if (argument || !is_data_name(argument_text)) {
        const element_number number = argument ? argument->number : no_element;
        if (parameter) {
            write_parms_prc(link, number, parameter->number, relation_code::alias);
        }
        write_relation(caller, number, link.call.called_element, relation_code::call_argument,
                       link.call.call_line);
    }
    if (link.is_recording && parameter) {
        write_relation(link.called, link.entry.number, parameter->number, relation_code::entry_parameter,
                       link.entry.line);
    }
    if (!argument) {
        return;
    }

    auto& recorded = *link.entry.parms_rba;
    if (link.is_recording) {
        allocating("USING_function: *parms_rba", [&] { recorded.push_back(argument->number); });
    } else if (std::ranges::count(recorded, argument->number) != 0) {
        // If the first CALL passed elements 40 and 52, a later one with 40 and 61 stops here for
        // 40 and goes on to pair the items of 61. The list itself does not grow after the first
        // CALL.
        return;
    }
    if (parameter && (argument->is_group || parameter->is_group)) {
        // Element numbers count within one program, so each group comes with the elements of its
        // own.
        for (const auto& [passed, received] : match_by_position(link.called, {caller.elements, *argument},
                                                                {link.called.elements, *parameter})) {
            write_parms_prc(link, passed, received, relation_code::group_alias);
        }
    }
}

}  // namespace

call_context CALL_statement(verb_context& ctx) {
    std::string name = take_called_name(ctx);
    auto arguments = take_arguments(ctx);
    const element_number element = add_external_element(ctx, name, element_type::called_program);
    write_relation(ctx, ctx.paragraph, element, relation_code::paragraph_calls);
    return {ctx, std::move(name), element, ctx.reader.statement_line, std::move(arguments)};
}

void USING_function(call_context& call, verb_context& called, entry_point& entry) {
    write_relation(call.calling_member, call.called_element, entry.number, relation_code::call,
                   call.call_line);
    // The CALL relation above is written for every CALL, this one just for the first to arrive.
    if (!std::exchange(entry.reached, true)) {
        write_relation(called, call.called_element, entry.number, relation_code::entry_point, entry.line);
    }
    const auto parameter_list =
        call.using_text && entry.using_text ? take_parameters(called, *entry.using_text) : std::nullopt;
    // On this way out the call keeps its arguments, so an entry point looked at later can still
    // take them.
    if (!parameter_list) {
        return;
    }

    const std::string argument_list = *std::exchange(call.using_text, std::nullopt);
    // The operands are views into the two lists, which must stay unchanged until the loop is done.
    const auto arguments = operands(argument_list);
    const auto parameters = operands(*parameter_list);
    if (arguments.size() != parameters.size() && call.called_name != DLI_interface) {
        report_count_mismatch(call, called);
    }
    // Has to be read before emplace(), which would make every CALL look like a later one.
    const pairing link{call, called, entry, !entry.parms_rba};
    if (link.is_recording) {
        entry.parms_rba.emplace();
    }
    // After a mismatch the shorter list decides: of three arguments for two parameters, the third
    // is not related.
    for (std::size_t i = 0; i < std::min(arguments.size(), parameters.size()); ++i) {
        pair_argument(link, arguments[i], parameters[i]);
    }
}

void write_program_relation(verb_context& ctx, std::string_view list, element_number program,
                            relation_code code) {
    ctx.temp_buffer = std::string{list};
    // Can throw statement_abandoned, which is left to the caller.
    find_delete_subscripts(ctx);
    for (const std::string_view operand : operands(ctx.temp_buffer)) {
        if (const auto item = data_item(ctx, operand)) {
            write_relation(ctx, program, item->number, code);
        }
    }
}

}  // namespace kur::parser
