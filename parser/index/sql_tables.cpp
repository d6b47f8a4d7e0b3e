/*
 * Gives SQL names their elements and records which tables a cursor or a synonym rests on. Both
 * declaration handlers get their numbers from table_element, which remembers them by name in the
 * run's table_cursor_list, so a name met again keeps its number. Tables, cursors and synonyms
 * share that one map. Relations run from the table to the cursor or synonym.
 */
#include "parser/index/sql_tables.h"

#include "common/text.h"

namespace kur::parser {
namespace {

// clang-format off
constexpr std::string_view stop_words[] = {
    "ADD", "ALIAS", "ALL", "ALTER", "ANY", "AS", "AT", "AUDIT", "BEGIN", "BIND", "BIT", "BOTH", "BP0", "BP1",
    "BP2", "BP32K", "BUFFERPOOL", "BY", "CAPTURE", "CASCADE", "CHANGES", "CHECK", "CLOSE", "CLUSTER",
    "COLLECTION", "COLUMN", "COMMENT", "COMMIT", "CONNECT", "CONTINUE", "COPY", "CREATE", "CREATETAB",
    "CREATETS", "CURSOR", "DATA", "DATABASE", "DATAMIXED", "DBADM", "DBCTRL", "DBMAINT", "DECLARE", "DEFAULT",
    "DELETE", "DESCRIBE", "DESCRIPTOR", "DISPLAYDB", "DOUBLE", "DROP", "DSETPASS", "DSNDB04", "EDITPROC",
    "END-EXEC", "ERASE", "EXCLUSIVE", "EXECUTE", "EXPLAIN", "FETCH", "FIELDPROC", "FOR", "FOREIGN", "FOUND",
    "FREEPAGE", "FROM", "GO", "GOTO", "GRANT", "GRAPHIC", "HOLD", "IMAGCOPY", "IMMEDIATE", "IN", "INDEX",
    "INSERT", "INT", "INTO", "IS", "KEY", "LABEL", "LABELS", "LIKE", "LOAD", "LOCATIONS", "LOCK", "LOCKSIZE",
    "LONG", "MIXED", "MODE", "NAMES", "NO", "NONE", "NOT", "NULL", "NUMPARTS", "OBID", "OF", "ON", "OPEN",
    "OPTION", "ORDER", "OWNER", "PACKADM", "PACKAGE", "PAGE", "PART", "PARTVALUES", "PASSWORD", "PCTFREE",
    "PLAN", "PRECISION", "PREPARE", "PRIMARY", "PRIQTY", "PRIVILEGES", "PROGRAM", "PUBLIC", "QUERYNO", "READ",
    "REAL", "RECOVERDB", "REFERENCES", "REMOVE", "REORG", "REPAIR", "RESET", "RESTRICT", "REVOKE", "ROLLBACK",
    "ROSHARE", "RUN", "SBCS", "SECQTY", "SECTION", "SEGSIZE", "SELECT", "SET", "SHARE", "SMALLINT",
    "SQLERROR", "SQLWARNING", "STARTDB", "STATEMENT", "STATISTICS", "STATS", "STOGROUP", "STOPDB", "SUBPAGES",
    "SYNONYM", "SYSDEFLT", "TABLE", "TABLESPACE", "TO", "UNIQUE", "UPDATE", "USER", "USING", "VALIDPROC",
    "VCAT", "VERSION", "VIEW", "VOLUME", "VOLUMES", "WHENEVER", "WHERE", "WITH", "WORK", "YES",
};
// clang-format on
static_assert(std::ranges::is_sorted(stop_words));

}  // namespace

// The binary search needs the words in ascending order, which the static_assert checks when a word
// is added. The comparison is exact, so a lower-case word is not recognised.
bool is_sql_reserved(std::string_view word) {
    return std::ranges::binary_search(stop_words, word);
}

element_number table_element(program_context& ctx, std::string_view name) {
    // Cut before the lookup, so that the key is the same for the search and the insertion; names
    // that differ only beyond max_data_name share one element.
    name = name.substr(0, max_data_name);
    auto& tables = ctx.run.table_cursor_list;
    if (const auto known = tables.find(name); known != tables.end()) {
        return known->second;
    }
    const element_number number = add_external_element(ctx, name, element_type::data);
    allocating("alloc_table_cursor_list", [&] { tables.emplace(name, number); });
    return number;
}

std::optional<element_number> next_table_name(program_context& ctx, std::string_view& text) {
    // A stop word stays in the text. From "T1 T2 WHERE X" two calls take T1 and T2, and the third
    // ends the list at WHERE.
    if (text.empty() || is_sql_reserved(first_word(text))) {
        return std::nullopt;
    }
    return table_element(ctx, take_word(text));
}

void SQL_DECLARE_CURSOR(program_context& ctx, std::string_view text) {
    // DECLARE also introduces things other than cursors, which are passed over here.
    if (!contains(text, " CURSOR ")) {
        return;
    }
    // The cursor is the word behind DECLARE. It gets its element before the tables are read, so it
    // has one even without a FROM.
    const element_number cursor = table_element(ctx, first_word(after_first_word(text)));
    std::string_view tables = after(text, " FROM ").value_or("");
    while (const auto table = next_table_name(ctx, tables)) {
        write_relation(ctx, *table, cursor, relation_code::cursor_table);
    }
}

void SYNONYM_function(program_context& ctx) {
    const auto synonym_name = first_word(after(ctx.statement(), " SYNONYM ").value_or(""));
    if (synonym_name.empty()) {
        return;
    }
    const element_number synonym = table_element(ctx, synonym_name);
    // Without a FOR phrase the synonym still has its element, but no relation is written.
    if (const auto table_name = first_word(after(ctx.statement(), " FOR ").value_or(""));
        !table_name.empty()) {
        write_relation(ctx, table_element(ctx, table_name), synonym, relation_code::synonym);
    }
}

}  // namespace kur::parser
