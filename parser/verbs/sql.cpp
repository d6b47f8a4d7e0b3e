/*
 * Relates the tables, cursors and host variables of an embedded SQL statement to each other and to
 * the current paragraph. dispatch_SQL() first brings the statement into a form where blanks part
 * the words and a colon marks each host variable, and then hands it to the function for its verb.
 * Those functions find the table or cursor, collect the variables behind a keyword and pass them
 * to write_group_io_sql(), which also covers the items of a group. The handlers work on views of
 * one local string and leave `temp_buffer` alone.
 */
#include "parser/verbs/sql.h"

#include "parser/index/group_walk.h"
#include "parser/index/sql_tables.h"
#include "parser/verbs/group_items.h"

namespace kur::parser {
namespace {

// ":B:IND" becomes ":B :IND".
std::string space_after_colon(std::string_view statement) {
    std::string text;
    for (const char c : statement) {
        // back() looks at the text built so far and is not defined for an empty string, hence the
        // test before it.
        if (c == ':' && !text.empty() && is_letter(text.back())) {
            text += ' ';
        }
        text += c;
    }
    return text;
}

// "MAX(A)=:B" becomes "MAX A :B".
std::string space_delimiters(std::string text) {
    // The colon is not in this list because host_variables() knows a variable by it, and the
    // hyphen is not because COBOL names contain it.
    constexpr std::string_view delimiters = "()=+></*~`!@#$%^|?[]{}";
    std::ranges::replace_if(
        text, [&](char c) { return delimiters.find(c) != npos; }, ' ');
    return single_spaced(text);
}

// The host variables behind the keyword, up to the next reserved word of SQL.
std::vector<std::string_view> host_variables(std::string_view text, std::string_view keyword) {
    std::vector<std::string_view> found;
    std::string_view rest = after(text, keyword).value_or("");
    // Behind " SET " in "UPDATE T SET C1 :A C2 :B WHERE K :C" this skips C1, takes A, skips C2,
    // takes B and stops at WHERE, so C is not found. A statement without the keyword gives an
    // empty list.
    while (!rest.empty() && !is_sql_reserved(first_word(rest))) {
        if (drop_prefix(rest, ":")) {
            drop_prefix(rest, " ");
            found.push_back(take_operand(rest));
        } else {
            take_word(rest);
        }
    }
    return found;
}

void write_group_io_sql(verb_context& ctx, std::string_view variable, element_number table,
                        io_direction direction) {
    const auto relate = [&](const element_record& item, bool is_subordinate) {
        // Two relations for an item: one with the table or cursor, and one for the flow between
        // the item and the paragraph.
        write_io_relation(ctx, item.number, table, direction, is_subordinate);
        (direction == io_direction::read ? flows_in : flows_out)(ctx, item.number);
    };
    const auto group = qualified_name(ctx, variable);
    // The variable that the statement names must be a real data item by its level. The items
    // inside it are not tested again.
    if (group && group->name != FILLER &&
        (is_hierarchy_level(group->level) || group->level == independent_level)) {
        relate(*group, false);
        for (const element_record* item : named_subordinates(ctx.elements, *group)) {
            relate(*item, true);
        }
    }
}

void SQL_host_variables(verb_context& ctx, std::string_view text, std::string_view keyword,
                        element_number table, io_direction direction) {
    for (const std::string_view variable : host_variables(text, keyword)) {
        write_group_io_sql(ctx, variable, table, direction);
    }
}

// The table or cursor right behind the verb.
element_number SQL_target_table(verb_context& ctx, std::string_view text) {
    text = after_verb(text);
    // INTO goes only when it directly follows the verb: "INSERT INTO T" gives T, while "FETCH C
    // INTO :A" still gives C. `text` is a copy of the view, so the caller's own text stays whole.
    drop_prefix(text, "INTO ");
    return table_element(ctx, first_word(text));
}

void SQL_FETCH(verb_context& ctx, std::string_view text) {
    const element_number cursor = SQL_target_table(ctx, text);
    flows_in(ctx, cursor);
    SQL_host_variables(ctx, text, " INTO ", cursor, io_direction::read);
}

// INSERT and UPDATE. The host variables of a WHERE clause are not recorded.
void SQL_change(verb_context& ctx, std::string_view text, std::string_view values_keyword) {
    const element_number table = SQL_target_table(ctx, text);
    flows_out(ctx, table);
    // An INSERT that takes its rows from a subselect may have no such keyword; then the table
    // alone is related.
    SQL_host_variables(ctx, text, values_keyword, table, io_direction::write);
}

void SQL_PREPARE(verb_context& ctx, std::string_view text) {
    std::string_view names = after_verb(text);
    if (const auto statement_name = next_table_name(ctx, names)) {
        // "PREPARE S FROM :TXT" relates TXT to S as its source, and the paragraph to S.
        for (const std::string_view variable : host_variables(text, " FROM ")) {
            write_group_io_sql(ctx, variable, *statement_name, io_direction::read);
            write_relation(ctx, ctx.paragraph, *statement_name, relation_code::prepare);
        }
    }
}

// Each subselect is a query of its own, whose WHERE clause also counts for the tables before it.
void SQL_SELECT(verb_context& ctx, std::string_view text) {
    std::vector<element_number> tables;
    while (!text.empty()) {
        const auto query = before(text, " SELECT ");
        text.remove_prefix(query.size());
        auto names = after(query, " FROM ");
        if (!names) {
            return;
        }
        while (const auto table = next_table_name(ctx, *names)) {
            tables.push_back(*table);
            // Without INTO the first table is enough. With INTO the list behind FROM is read to
            // its end: "SELECT X INTO :A FROM T1 T2" relates A to T1 and to T2.
            if (!contains(query, " INTO ")) {
                break;
            }
            for (const std::string_view variable : host_variables(query, " INTO ")) {
                write_group_io_sql(ctx, variable, *table, io_direction::read);
                write_relation(ctx, ctx.paragraph, *table, relation_code::flow_in);
            }
        }
        // `tables` is filled before this loop, so that a variable behind WHERE is related to each
        // table found so far.
        for (const element_number table : tables) {
            SQL_host_variables(ctx, query, " WHERE ", table, io_direction::read);
        }
    }
}

}  // namespace

void dispatch_SQL(verb_context& ctx, SQL_verb verb) {
    // The handlers get views of this string, which lives until the switch has returned.
    const std::string text = space_delimiters(space_after_colon(ctx.statement()));
    using enum SQL_verb;
    switch (verb) {
        case CREATE: return SYNONYM_function(ctx);
        case DECLARE: return SQL_DECLARE_CURSOR(ctx, text);
        case FETCH: return SQL_FETCH(ctx, text);
        // An INSERT can give its values behind SET or behind VALUES, and the keyword tells where
        // the host variables begin.
        case INSERT: return SQL_change(ctx, text, contains(text, " SET ") ? " SET " : " VALUES ");
        case PREPARE: return SQL_PREPARE(ctx, text);
        case SELECT: return SQL_SELECT(ctx, text);
        case UPDATE:
            // Such a statement refreshes the statistics and changes no rows, and the word behind
            // its verb would be taken for a table.
            if (!contains(text, " STATISTICS ") && !contains(text, " STATS ")) {
                SQL_change(ctx, text, " SET ");
            }
            return;
        default: return;
    }
}

}  // namespace kur::parser
