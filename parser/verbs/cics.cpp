/*
 * Records which data area and which record key a CICS command uses. dispatch_CICS() sorts the
 * commands into reading and writing ones, CICS_data_options() looks for an option that names a
 * data area, and extract_option_value() cuts the operand out of the statement text. The command
 * sets the direction of the group relations, while the option sets the direction of the flow.
 */
#include "parser/verbs/cics.h"

#include "parser/verbs/file_verbs.h"
#include "parser/verbs/group_items.h"

namespace kur::parser {
namespace {

// The words in the first parenthesis behind the keyword: "TAB I " for INTO(TAB(I)). Empty without one.
std::string extract_option_value(std::string_view statement, std::string_view keyword) {
    auto rest = after(statement, keyword);
    while (rest && !rest->empty() && is_name_character(rest->front())) {
        rest = after(*rest, keyword);  // FROMLENGTH is not FROM
    }
    const auto inside = after(rest.value_or(""), "(").value_or("");
    // A missing keyword, a missing parenthesis and an unclosed one end here with an empty value.
    if (!contains(inside, ")")) {
        return {};
    }
    // For INTO(TAB(I)) `inside` starts with "TAB(I))", and the cut at the first closing
    // parenthesis leaves "TAB(I".
    std::string value{inside.substr(0, inside.find(')'))};
    replace_char(value, ' ', '(');
    // The blank in front lets " ADDRESS OF " match at the start of the value.
    value = ' ' + single_spaced(value);
    delete_reserved_word(value, {" ADDRESS OF "});
    return value.substr(1);
}

void CICS_data_options(verb_context& ctx, CICS_verb command, io_direction direction) {
    const bool passes_COMMAREA = command == CICS_verb::LINK || command == CICS_verb::XCTL;
    const struct {
        std::string_view keyword;
        bool is_output;
    } data_options[] = {{" INTO", false}, {" FROM", true}, {" COMMAREA", passes_COMMAREA}, {" SET", false}};

    // The first option with a value, in table order, ends the search.
    for (const auto& [keyword, is_output] : data_options) {
        const std::string value = extract_option_value(ctx.statement(), keyword);
        if (value.empty()) {
            continue;
        }
        write_group_io(ctx, value, no_element, direction);
        // The opposite directions to those of MOVE.
        if (const auto area = qualified_name(ctx, value); area && is_output) {
            write_relation(ctx, area->number, ctx.paragraph, relation_code::flow_out);
        } else if (area) {
            write_relation(ctx, ctx.paragraph, area->number, relation_code::flow_in);
        }
        break;
    }
    KEY_function(ctx, no_element, extract_option_value(ctx.statement(), " RIDFLD"));
}

}  // namespace

void dispatch_CICS(verb_context& ctx, CICS_verb command) {
    using enum CICS_verb;
    switch (command) {
        case READ:
        case READNEXT:
        case READPREV:
        case READQ:
        case RECEIVE:
        case RETRIEVE: return CICS_data_options(ctx, command, io_direction::read);
        case JOURNAL:
        case LINK:
        case RETURN:
        case REWRITE:
        case SEND:
        case WRITE:
        case WRITEQ:
        case XCTL: return CICS_data_options(ctx, command, io_direction::write);
        default: return;
    }
}

}  // namespace kur::parser
