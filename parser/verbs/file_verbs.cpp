/*
 * Relates files, their records and the items that are read into or written from them. A handler
 * deletes the words that carry no data from ctx.temp_buffer and then finds the file, either by its
 * own name or, for WRITE, REWRITE and RELEASE, through the record. Many views point into that
 * buffer, so the order of deleting, looking up and relating matters. A file that is not found ends
 * the statement through statement_abandoned, except in OPEN, which goes on with the next name.
 */
#include "parser/verbs/file_verbs.h"

#include "parser/verbs/group_items.h"

namespace kur::parser {
namespace {

// Counted in characters and checked before a record is added, so the list may run past it by one
// entry.
constexpr std::size_t max_record_list = 6350;

// The file that the text begins with.
const FD_entry* get_fd_ddname(verb_context& ctx, std::string_view text) {
    const auto name = first_word(text).substr(0, max_data_name);
    const FD_entry* file = find_FD_file(ctx, name);
    // The null result lets OPEN_function() go on to its next name; named_file() turns it into a
    // throw for statements that need the file.
    if (!file) {
        data_message(ctx.run, data_problem::unknown_file, {ctx.run.current_program_id, "get_fd_ddname()"},
                     name);
    }
    return file;
}

const FD_entry& named_file(verb_context& ctx, std::string_view text) {
    const FD_entry* file = get_fd_ddname(ctx, text);
    if (!file) {
        throw statement_abandoned{};
    }
    return *file;
}

// The file that the record belongs to.
const FD_entry& get_fd_name(verb_context& ctx, const element_record* record) {
    for (const FD_entry& file : ctx.files) {
        // A null record matches no file, so an unknown record name ends in the message and the
        // throw below.
        if (record && std::ranges::count(file.records, record->number, &FD_record::number) != 0) {
            return file;
        }
    }
    data_message(ctx.run, data_problem::unknown_file, {ctx.run.current_program_id, "get_fd_name()"},
                 ctx.temp_buffer);
    throw statement_abandoned{};
}

// The file that the working copy begins with. Its records, each qualified, replace the working copy.
const FD_entry& get_fd_record(verb_context& ctx) {
    const source_place place{ctx.source_path(), "get_fd_record()"};
    // A copy, because the buffer is cleared below while the name is still needed for the message
    // about too many records.
    const std::string name{first_word(ctx.temp_buffer)};
    const FD_entry* file = find_FD_file(ctx, name);
    if (!file || file->records.empty()) {
        // An unknown file is reported by its name. A file without records gives two messages, the
        // second about the missing record name.
        data_message(ctx.run, data_problem::no_FD, place, file ? "" : name);
        if (file) {
            data_message(ctx.run, data_problem::no_record_name, place, "");
        }
        throw statement_abandoned{};
    }
    ctx.temp_buffer.clear();
    for (const FD_record& record : file->records) {
        if (ctx.temp_buffer.size() > max_record_list) {
            data_message(ctx.run, data_problem::too_many_records, {ctx.source_path(), " "}, name);
            break;
        }
        // Two records give "R1 IN F R2 IN F ". The qualifier tells a record from one of the same
        // name elsewhere, and the blank at the end separates it from the next.
        ctx.temp_buffer += record.name + " IN " + file->file_name + ' ';
    }
    return *file;
}

void OPEN_in_function(verb_context& ctx, std::string_view name) {
    if (const FD_entry* file = get_fd_ddname(ctx, name)) {
        // Input runs from the DD name to the file. OPEN_out_function() writes the same pairs the
        // other way round.
        write_relation(ctx, file->DD_name, file->file, relation_code::open_input);
        write_relation(ctx, no_element, file->DD_name, relation_code::DD_name, file->line);
    }
}

void OPEN_out_function(verb_context& ctx, std::string_view name) {
    if (const FD_entry* file = get_fd_ddname(ctx, name)) {
        write_relation(ctx, file->file, file->DD_name, relation_code::open_output);
        write_relation(ctx, file->DD_name, no_element, relation_code::DD_name, file->line);
    }
}

void prepare_file_statement(verb_context& ctx, word_list noise_words) {
    // The noise words go before the verb does, since a pattern such as " NEXT " may need the blank
    // right behind the verb.
    delete_reserved_word(ctx.temp_buffer, noise_words);
    find_delete_subscripts(ctx);
    drop_verb(ctx);
}

// The file fills the INTO item or, without one, each of its records. A KEY phrase counts only behind INTO.
void read_file(verb_context& ctx, word_list noise_words) {
    prepare_statement(ctx);
    prepare_file_statement(ctx, noise_words);
    const auto into = after(ctx.temp_buffer, " INTO ");
    // get_fd_record() rewrites the buffer, but just when there is no INTO, so the view in `into`
    // stays good. `items` has to be set after this line to see the record list.
    const FD_entry& file = into ? named_file(ctx, ctx.temp_buffer) : get_fd_record(ctx);
    const std::string_view items = into.value_or(ctx.temp_buffer);
    if (items.empty()) {
        return;
    }
    flows_in(ctx, file.file);
    // For "F INTO W KEY K " this relates F to K, and the loop below then fills W from F.
    KEY_function(ctx, file.file, after(items, " KEY ").value_or(""));
    for (const std::string_view item : operands(before(items, " KEY "))) {
        write_group_io(ctx, item, file.file, io_direction::read);
    }
}

// The FROM item or, without one, the record goes to the record's file.
void write_record(verb_context& ctx, word_list noise_words) {
    // Expects that the caller has run prepare_statement(), unlike read_file(), because
    // WRITE_function() has to deal with ADVANCING in between.
    prepare_file_statement(ctx, noise_words);
    const element_record* record = qualified_name(ctx, ctx.temp_buffer);
    // The record decides the file, not the FROM item: "R FROM W " finds the file that owns R and
    // then writes W to it.
    const FD_entry& file = get_fd_name(ctx, record);
    const auto from = after(ctx.temp_buffer, " FROM ");
    if (const auto item = from ? qualified_name(ctx, *from) : record) {
        write_relation(ctx, item->number, ctx.paragraph, relation_code::flow_out);
    }
    write_group_io(ctx, from.value_or(ctx.temp_buffer), file.file, io_direction::write);
}

// The phrases of SORT and MERGE, which are taken off the end one by one until the keys are left.
struct sort_statement {
    verb_context& ctx;
    element_number sort_file;
    // A view of ctx.temp_buffer, which must stay unchanged while the struct is in use.
    std::string_view phrases;

    // Returns what follows the keyword and cuts it off `phrases`, keyword included. Whatever
    // stands behind the phrase goes with it, which is why the callers work from the last phrase to
    // the first.
    std::optional<std::string_view> take(std::string_view keyword) {
        const auto operands = after(phrases, keyword);
        phrases = before(phrases, keyword);
        return operands;
    }

    void take_procedure(std::string_view keyword, relation_code code) {
        if (const auto name = take(keyword)) {
            if (name->empty()) {
                abandon_statement(ctx, data_problem::no_procedure_name, ctx.statement());
            }
            write_name_relation(ctx, *name, *name, code);
        }
    }

    // Empty without a GIVING phrase, in which case the callers make the sort file the target of
    // USING.
    std::optional<element_number> take_GIVING() {
        const auto files = take(" GIVING ");
        return files ? std::optional{named_file(ctx, *files).file} : std::nullopt;
    }

    // Says whether there is a USING phrase.
    bool take_USING(element_number target, relation_code code) {
        const auto files = take(" USING ");
        for (const std::string_view name : words(files.value_or(""))) {
            write_relation(ctx, named_file(ctx, name).file, target, code);
        }
        return files.has_value();
    }

    void write_keys(relation_code code) {
        // A copy, since words are deleted from it and `phrases` is just a view. The cut at
        // SEQUENCE keeps the name of a collating sequence from being taken for a key.
        std::string keys{before(phrases, " SEQUENCE ")};
        delete_reserved_word(keys, {" ASCENDING ", " DESCENDING "});
        for (const std::string_view operand : operands(keys)) {
            if (const auto key = qualified_name(ctx, operand)) {
                write_relation(ctx, key->number, no_element, code);
            }
        }
    }
};

sort_statement prepare_sort(verb_context& ctx, word_list noise_words) {
    prepare_statement(ctx);
    delete_reserved_word(ctx.temp_buffer, noise_words);
    const auto rest = after_verb(ctx.temp_buffer);
    // `phrases` begins with the blank behind the file name, so that a pattern such as " USING "
    // also matches the first phrase.
    return {ctx, named_file(ctx, rest).file, rest.substr(first_word(rest).size())};
}

}  // namespace

void OPEN_function(verb_context& ctx) {
    prepare_statement(ctx);
    for (const auto& [phrase, name] : parse_OPEN_statement(ctx.temp_buffer)) {
        // I-O passes both tests and is related as input and as output.
        if (phrase == open_phrase::INPUT || phrase == open_phrase::I_O) {
            OPEN_in_function(ctx, name);
        }
        if (phrase != open_phrase::INPUT) {
            OPEN_out_function(ctx, name);
        }
    }
}

void READ_function(verb_context& ctx) {
    // KEY by itself is not on the list, because read_file() searches for it. INVALID KEY is listed
    // as a pair, so that its KEY is not mistaken for a key phrase.
    read_file(ctx, {" NEXT ", " RECORD ", " NOT ", " IS ", " AT ", " END ", " INVALID KEY ", " INVALID ",
                    " PREVIOUS ", " WITH ", " KEPT ", " NO ", " LOCK "});
}

void RETURN_function(verb_context& ctx) {
    read_file(ctx, {" RECORD ", " NOT ", " IS ", " AT ", " END "});
}

void WRITE_function(verb_context& ctx) {
    prepare_statement(ctx);
    delete_reserved_word_w_var(ctx.temp_buffer, " ADVANCING ");
    write_record(ctx, {" AFTER ", " BEFORE ", " NOT ", " INVALID ", " KEY ", " LINES ", " POSITIONING ",
                       " LINE ", " AT ", " EOP ", " END-OF-PAGE ", " PAGE ", " TAB ", " FORMFEED "});
}

void REWRITE_function(verb_context& ctx) {
    prepare_statement(ctx);
    write_record(ctx, {" NOT ", " INVALID ", " KEY "});
}

void RELEASE_function(verb_context& ctx) {
    prepare_statement(ctx);
    write_record(ctx, {});
}

void START_function(verb_context& ctx) {
    prepare_statement(ctx);
    drop_verb(ctx);
    // "F KEY IS NOT LESS THAN K " comes down to "F KEY K ", which leaves the key right behind KEY.
    delete_reserved_word(ctx.temp_buffer, {" IS ", " EQUAL ", " TO ", " = ", " GREATER ", " THAN ", " NOT ",
                                           " LESS ", " OR ", " < ", " > ", " >= ", " <= "});
    delete_reserved_word(ctx.temp_buffer, {" INVALID KEY ", " INVALID ", " WITH ", " SIZE "});
    const FD_entry& file = named_file(ctx, ctx.temp_buffer);
    write_relation(ctx, file.file, no_element, relation_code::start);
    KEY_function(ctx, file.file, after(ctx.temp_buffer, " KEY ").value_or(""));
}

void DELETE_function(verb_context& ctx) {
    // DELETE FILE removes whole files and is passed over; the other form deletes a record of the
    // file it names.
    if (!ctx.statement().starts_with("DELETE FILE ")) {
        prepare_statement(ctx);
        const FD_entry& file = named_file(ctx, after_verb(ctx.temp_buffer));
        write_relation(ctx, file.file, no_element, relation_code::delete_record);
    }
}

void SORT_function(verb_context& ctx) {
    sort_statement sort = prepare_sort(
        ctx, {" PROCEDURE ", " IS ", " KEY ", " WITH ", " ON ", " IN ", " ORDER ", " COLLATING "});
    // OUTPUT and GIVING stand behind INPUT and USING in the statement, so they have to be cut off
    // first. Otherwise USING would take the word GIVING and its file for names of its own.
    sort.take_procedure(" OUTPUT ", relation_code::sort_output);
    const auto giving = sort.take_GIVING();
    sort.take_procedure(" INPUT ", relation_code::sort_input);
    // "SORT S USING A B GIVING C " relates A and B straight to C. With an INPUT procedure in place
    // of USING, S goes to C; with an OUTPUT procedure in place of GIVING, A and B go to S. The
    // call stands first in the condition, so that USING is cut off even without GIVING.
    if (!sort.take_USING(giving.value_or(sort.sort_file), relation_code::sort) && giving) {
        write_relation(ctx, sort.sort_file, *giving, relation_code::sort);
    }
    // The result is not needed. The call cuts DUPLICATES off, so that write_keys() does not meet
    // it among the keys.
    sort.take(" DUPLICATES ");
    sort.write_keys(relation_code::sort);
}

void MERGE_function(verb_context& ctx) {
    sort_statement merge =
        prepare_sort(ctx, {" PROCEDURE ", " IS ", " KEY ", " WITH ", " ON ", " COLLATING "});
    merge.take_procedure(" OUTPUT ", relation_code::merge);
    // take_GIVING() is an argument and so has run before take_USING() starts, which keeps the
    // order from last to first.
    merge.take_USING(merge.take_GIVING().value_or(merge.sort_file), relation_code::merge);
    merge.write_keys(relation_code::merge);
}

// `file` may be no_element, as for the RIDFLD of a CICS command, and callers pass empty `keys` for
// a statement without a key.
void KEY_function(verb_context& ctx, element_number file, std::string_view keys) {
    for (const std::string_view operand : operands(keys)) {
        if (const auto key = qualified_name(ctx, operand)) {
            write_relation(ctx, file, key->number, relation_code::key);
        }
    }
}

}  // namespace kur::parser
