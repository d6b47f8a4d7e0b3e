/*
 * Does the groundwork for the verb handlers on the shared working copy, `temp_buffer`.
 * prepare_statement() fills it and strips function references, find_delete_subscripts() then
 * removes parentheses and relates the names in subscripts, and operands() splits a list into
 * views. The first word of an operand tells whether it is a literal, a constant or a data name,
 * and only a data name is looked up among the program's items. A malformed statement is reported
 * and then left by an exception, so a handler that holds unfinished work must be ready for that.
 */
#include "parser/verbs/operands.h"

#include "parser/index/procedure_records.h"

namespace kur::parser {
namespace {

constexpr std::size_t max_parenthesis = 3000;

// `open` must point at a parenthesis, or the depth is 0 at once and `open` itself comes back. In
// "(A(1))" the depth runs 1, 1, 2, 2, 1, 0, which gives 5.
std::size_t closing_parenthesis(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (depth == 0) {
            return at;
        }
    }
    return npos;
}

// From the last reference to the first, so that one inside another's arguments goes first.
void FUNCTION_function(verb_context& ctx) {
    constexpr std::string_view keyword = " FUNCTION ";
    std::string& text = ctx.temp_buffer;
    for (auto at = text.rfind(keyword); at != npos; at = text.rfind(keyword)) {
        const auto name_end = text.find_first_of(" ()", at + keyword.size());
        // Blanks may stand between the name and its arguments. Without a parenthesis there, as in
        // "FUNCTION PI TO X", just the keyword goes.
        const auto open = text.find_first_not_of(' ', name_end);
        if (open != npos && text[open] == '(') {
            const auto close = closing_parenthesis(text, open);
            if (close == npos) {
                data_message(ctx.run, data_problem::open_parenthesis,
                             {ctx.run.current_program_id, ctx.reader.copybook_path}, "");
                throw statement_abandoned{};
            }
            // The arguments lie behind the keyword, so they are replaced first, while `at` still
            // holds.
            text.replace(open, close - open + 1, " ");
        }
        text.replace(at, keyword.size(), " ");
    }
    text = single_spaced(text);
}

// Behind one of these words a parenthesis opens a group, as in "A OR (B".
bool is_operator_word(std::string_view word) {
    return is_one_of(word, {"TO", "EQUAL", "EQUALS", "THAN", "GREATER", "LESS", "AND", "OR", "NOT"});
}

// The word that `text` ends with, if it ends with a letter or digit.
std::string_view last_name(std::string_view text) {
    if (text.empty() || !is_letter_or_digit(text.back())) {
        return {};
    }
    // The reverse search stops at the last character that cannot be in a name, and base() points
    // just behind it: "ADD TAB" gives "TAB".
    return {std::find_if_not(text.rbegin(), text.rend(), is_name_character).base(), text.end()};
}

// Whether a parenthesis behind `front` holds subscripts or a reference modification.
bool belongs_to_data_name(std::string_view front, std::string_view inside) {
    // The work goes from right to left, so an earlier pair of parentheses is still in the text
    // here.
    if (front.ends_with(')')) {
        return contains(inside, ":");  // A(I)(1:N)
    }
    const auto word = last_name(front);
    // A verb, UNTIL or USING counts as a keyword when nothing stands before it, so the parenthesis
    // in "IF (A" is a group.
    const bool is_leading_keyword =
        word.size() == front.size() &&
        (COBOL_verb_code(word) != COBOL_verb::none || is_one_of(word, {"UNTIL", "USING"}));
    return !word.empty() && !is_operator_word(word) && !is_leading_keyword;
}

// The search needs the list in sorted order; a word added in the wrong place stops the build at
// the static_assert.
bool is_constant(std::string_view word) {
    // clang-format off
    static constexpr std::string_view constants[] = {
        "ADDRESS", "ALPHABETIC", "CLOCK-UNITS", "COMMA", "CURRENT-DATE", "DATE", "DATE-COMPILED", "DAY",
        "DAY-OF-WEEK", "DBCS", "DECIMAL-POINT", "HIGH-VALUE", "HIGH-VALUE.", "HIGH-VALUES", "HIGH-VALUES.",
        "KANJI", "LOW-VALUE", "LOW-VALUE.", "LOW-VALUES", "LOW-VALUES.", "LOWER", "NEGATIVE", "NOT", "NULL",
        "NULLS", "NUMERIC", "POSITIVE", "QUOTE", "QUOTES", "RETURN-CODE", "RETURN-CODE.", "SORT-MESSAGE",
        "SORT-RETURN", "SPACE", "SPACE.", "SPACES", "SPACES.", "TIME", "TIME-OF-DAY", "UPPER", "ZERO", "ZERO.",
        "ZEROES", "ZEROES.", "ZEROS", "ZEROS.",
    };
    // clang-format on
    static_assert(std::ranges::is_sorted(constants));
    // The same order as that of string_view, but most steps are settled by the first characters alone,
    // without a call of memcmp.
    const auto precedes = [](std::string_view left, std::string_view right) {
        // string_view compares characters as unsigned, and plain char may be signed, hence the
        // cast.
        const auto first = [](std::string_view text) { return static_cast<unsigned char>(text[0]); };
        return first(left) != first(right) ? first(left) < first(right) : left < right;
    };
    // The test for an empty word must come first, because `precedes` reads the first character
    // without a check.
    return !word.empty() && std::ranges::binary_search(constants, word, precedes);
}

bool is_literal(std::string_view word) {
    if (const auto digits = leading_digits(word); !digits.empty()) {
        return word.size() == digits.size() || word[digits.size()] == '.';  // but 1ST-FIELD is a name
    }
    // A one-letter word such as X skips this test and comes out as a name at the end.
    if (word.size() > 1 && (word[0] == 'X' || word[0] == 'G')) {
        return word[1] == '"' || word[1] == '\'';  // hexadecimal or DBCS
    }
    return word.substr(0, 1).find_first_of("\"'.+-") != npos;
}

}  // namespace

void abandon_statement(verb_context& ctx, data_problem number, std::string_view text) {
    abandon_statement(ctx, number, text, ctx.reader.copybook_path);
}

void abandon_statement(verb_context& ctx, data_problem number, std::string_view text,
                       std::string_view copybook_field) {
    // The exception carries no details, so the message has to go out before it is thrown.
    data_message(ctx.run, number, {ctx.source_path(), copybook_field, ctx.reader.place().line}, text);
    throw statement_abandoned{};
}

void prepare_statement(verb_context& ctx) {
    ctx.temp_buffer = ctx.statement();
    if (contains(ctx.temp_buffer, " FUNCTION ")) {
        FUNCTION_function(ctx);
    }
}

void find_delete_subscripts(verb_context& ctx) {
    std::string& text = ctx.temp_buffer;
    if (text.find('(') == npos) {
        return;
    }
    // Both branches below put a blank at `open`, so the next search finds an earlier parenthesis.
    for (auto open = text.rfind('('); open != npos; open = text.rfind('(', open)) {
        // No opening parenthesis is left behind `open`, so the first closing one is its partner.
        const auto close = text.find(')', open);
        if (close == npos) {
            abandon_statement(ctx, data_problem::open_parenthesis, text);
        }
        const auto front = trim_right(std::string_view{text}.substr(0, open));
        if (close - open > max_parenthesis || last_name(front).size() > max_parenthesis) {
            abandon_statement(ctx, data_problem::parenthesis_too_long, text);
        }
        std::string inside = text.substr(open + 1, close - open - 1);
        if (belongs_to_data_name(front, inside)) {
            replace_char(inside, ' ', ':');
            format_write_subscripts(ctx, single_spaced(inside), relation_code::subscript);
            text.replace(open, close - open + 1, " ");
        } else {
            text[open] = text[close] = ' ';
        }
    }
    text = single_spaced(text);
}

void drop_verb(verb_context& ctx) {
    // after_verb() gives the tail of the buffer, so the difference in size is the part to erase.
    ctx.temp_buffer.erase(0, ctx.temp_buffer.size() - after_verb(ctx.temp_buffer).size());
}

std::vector<std::string_view> operands(std::string_view list) {
    std::vector<std::string_view> found;
    found.reserve(static_cast<std::size_t>(std::ranges::count(list, ' ')));  // a blank ends each operand
    for (list = trim_left(list); !list.empty(); list = trim_left(list)) {
        found.push_back(take_operand(list));
    }
    return found;
}

// The first word decides, so "0 OF X" is a literal. Empty text fails both tests and counts as a
// data name.
operand_class type_quote(std::string_view text) {
    const auto word = first_word(text);
    if (is_literal(word)) {
        return operand_class::literal;
    }
    return is_constant(word) ? operand_class::constant : operand_class::data_name;
}

const element_record* data_item(verb_context& ctx, std::string_view text) {
    return is_data_name(text) ? qualified_name(ctx, text) : nullptr;
}

std::optional<element_number> value_source(verb_context& ctx, std::string_view text) {
    if (!is_data_name(text)) {
        return no_element;
    }
    const element_record* item = qualified_name(ctx, text);
    return item ? std::optional{item->number} : std::nullopt;
}

void flows_in(verb_context& ctx, element_number item) {
    write_relation(ctx, item, ctx.paragraph, relation_code::flow_in);
}

void flows_out(verb_context& ctx, element_number item) {
    write_relation(ctx, ctx.paragraph, item, relation_code::flow_out);
}

void format_write_subscripts(verb_context& ctx, std::string_view list, relation_code code) {
    for (const std::string_view operand : operands(list)) {
        if (const auto item = data_item(ctx, operand)) {
            write_relation(ctx, item->number, no_element, code);
        }
    }
}

void write_name_relation(verb_context& ctx, std::string_view name, std::string_view second_name,
                         relation_code code) {
    const auto stored = [](std::string_view text) {
        return std::string{first_word(text).substr(0, max_data_name)};
    };
    // Paragraph and line are noted now, since the context will have moved on when the references
    // are traced.
    ctx.references.write(
        procedure_reference{stored(name), stored(second_name), ctx.paragraph, ctx.reader.statement_line, code}
            .encode());
}

}  // namespace kur::parser
