/*
 * Builds the procedure structure of a program: procedure names, entry points, the fall-through
 * between them, and the pairing of a CALL with the entry point it names. begin_PROCEDURE_DIVISION
 * must run first, as it makes the program's element, sets the current paragraph and opens the
 * files that definitions go to. Statements then pass one by one through
 * process_procedure_statement. program.call is null for a main program, and only a called program
 * keeps an entry point list. match_entrypt uses that list again when a later CALL names the same
 * program.
 */
#include "parser/walk/procedure_division.h"

#include "common/run_files.h"
#include "parser/index/procedure_records.h"
#include "parser/verbs/dispatch.h"

namespace kur::parser {
namespace {

// The first entry point is the PROCEDURE DIVISION, which is called by the file's name or the PROGRAM-ID.
bool answers_to(const program_state& program, const entry_point& entry, const std::string& name) {
    return name == entry.name ||
           (entry.number == program.program_element && name == program.reader.program_id_name);
}

void allocate_entrypt_list(program_state& program, const std::string& name, element_number number) {
    allocating("allocate_entrypt_list: hold_entrypt_list->next", [&] {
        program.entrypt_list.push_back({name, number, program.reader.statement_line});
    });
}

// The latest entry point is complete, with its USING phrase if it has one.
void link_latest_entry(program_state& program, std::optional<std::string_view> using_text) {
    // The list must not be empty and program.call must be set; callers reach this point only for
    // called programs, whose list begin_PROCEDURE_DIVISION has started.
    entry_point& entry = program.entrypt_list.back();
    entry.using_text = using_text;
    // The CALL being followed is paired with the one entry point it names. The others just keep
    // their USING text until match_entrypt asks for them.
    if (answers_to(program, entry, program.call->called_name)) {
        USING_function(*program.call, program, entry);
    }
}

// A main program's parameters come from the JCL.
void process_USING(program_state& program) {
    // A called program hands over the whole USING statement, to be paired with the caller's
    // arguments. For a main program the operands are related to its own element.
    if (program.call) {
        link_latest_entry(program, program.statement());
    } else {
        prepare_statement(program);
        write_program_relation(program, after_verb(program.temp_buffer), program.program_element,
                               relation_code::JCL_parameter);
    }
}

std::string take_entry_name(program_state& program) {
    const std::string name = take_name(program.literals(), after_verb(program.statement()));
    // A name that is too long is logged but does not end the statement; the entry point goes on
    // under the shortened name.
    if (name.size() > max_program_name) {
        source_place place = program.reader.place();
        place.program = program.run.current_program_id;
        data_message(program.run, data_problem::entry_name_too_long, place, name);
    }
    return name.substr(0, max_program_name);
}

void process_ENTRY(program_state& program) {
    const std::string_view statement = program.statement();
    // In a main program the statement is logged and leaves neither an element nor a relation.
    if (!program.call) {
        source_place place = program.reader.place();
        place.program = program.run.current_program_id;
        data_message(program.run, data_problem::ENTRY_in_main_program, place, trim_right(statement));
        return;
    }
    const std::string name = take_entry_name(program);
    const element_number entry = add_element(program, name, element_type::entry);
    allocate_entrypt_list(program, name, entry);
    // Control falls from the paragraph into the entry point, and from there to the paragraph's
    // underscore element. program.paragraph is left alone, so later statements still belong to the
    // paragraph around the ENTRY.
    write_relation(program, program.paragraph, entry, relation_code::fall_through);
    write_relation(program, entry, program.underscore_of(program.paragraph), relation_code::fall_through);

    // before() gives the whole text when the word is absent, so the remainder is then empty and
    // becomes nullopt. ENTRY "E" USING A leaves USING A with a blank in front.
    const auto using_text = statement.substr(before(statement, " USING ").size());
    link_latest_entry(program, using_text.empty() ? std::nullopt : std::optional{using_text});
}

void write_program_element(program_state& program) {
    program.program_element = add_element(program, program.member, element_type::entry);
    if (!program.call) {
        write_relation(program, program.program_element, no_element, relation_code::source_file);
    }
}

element_number write_procedure_entity(program_state& program, const std::string& name) {
    // The underscore takes one of the max_data_name characters, so a name of full length loses its
    // last one.
    return add_element(program, ('_' + name).substr(0, max_data_name), element_type::procedure);
}

void write_fall_through(program_state& program, element_number next) {
    // For paragraph P followed by Q this writes P to Q and the underscore element of P to that of
    // Q.
    write_relation(program, program.paragraph, next, relation_code::fall_through);
    write_relation(program, program.underscore_of(program.paragraph), program.underscore_of(next),
                   relation_code::fall_through);
}

void process_procedure_name(program_state& program) {
    std::string_view rest = program.statement();
    const std::string name{take_word(rest).substr(0, max_data_name)};
    // The section name stays in force for the paragraphs that follow, until the next section
    // header replaces it.
    if (rest.starts_with("SECTION")) {
        program.section_name = name;
    }
    // Both elements are made before write_fall_through, which asks for the underscore of the new
    // number.
    const element_number number = add_element(program, name, element_type::procedure);
    const element_number underscore = write_procedure_entity(program, name);
    write_fall_through(program, number);
    write_relation(program, number, underscore, relation_code::underscore);
    program.definitions.write(
        procedure_definition{name, program.section_name, number, program.reader.statement_line}.encode());
    // Must come after write_fall_through, which still needs the previous paragraph here.
    program.paragraph = number;
}

}  // namespace

void begin_PROCEDURE_DIVISION(program_state& program) {
    // The program's element comes first because it serves as the current paragraph until a
    // procedure name appears, and as the number of the first entry point.
    write_program_element(program);
    program.paragraph = program.program_element;
    end_DATA_DIV(program, program.data);
    open_procedure_files(program, dos::access::create);
    if (program.call) {
        allocate_entrypt_list(program, program.member, program.program_element);
        // With a USING phrase the first entry point is not complete yet; process_USING links it
        // when that statement is processed. Without one it is linked here.
        if (!program.statement().starts_with("USING ")) {
            link_latest_entry(program, std::nullopt);
        }
    }
}

void process_procedure_statement(program_state& program) {
    const std::string& statement = program.statement();
    try {
        if (statement.empty()) {
            return;
        }
        // USING and ENTRY are tested before the area, so they are not taken for procedure names
        // even if they start in area A.
        if (statement.starts_with("USING ")) {
            process_USING(program);
        } else if (statement.starts_with("ENTRY ")) {
            process_ENTRY(program);
        } else if (program.reader.area_flag == area::A) {
            process_procedure_name(program);
        } else {
            dispatch_verb(program);
        }
    } catch (const statement_abandoned&) {
        // The log says what was wrong with it.
    }
}

void match_entrypt(program_state& program, call_context& call) {
    const auto entry = std::ranges::find_if(program.entrypt_list, [&](const entry_point& candidate) {
        return answers_to(program, candidate, call.called_name);
    });
    // Without a matching entry point the CALL is logged and its arguments stay unpaired.
    if (entry == program.entrypt_list.end()) {
        data_message(program.run, data_problem::unknown_entry_point,
                     {program.source_path(), call.calling_member.reader.copybook_path},
                     "Unable to find matching entry point in entrypt_list");
        return;
    }
    // This program was read earlier, so its elements are loaded before USING_function works with
    // them.
    program.elements.load();
    USING_function(call, program, *entry);
}

void open_procedure_files(program_state& program, dos::access mode) {
    // The mode also picks the message: a failed create and a failed reopening are reported as
    // different problems.
    const auto problem =
        mode == dos::access::create ? file_problem::cannot_create : file_problem::cannot_reopen_work_file;
    program.definitions = open_file(program.run, program.work_prefix + ".f1", mode, problem, "*.f1");
    program.references = open_file(program.run, program.work_prefix + ".f2", mode, problem, "*.f2");
}

void close_procedure_files(program_state& program) {
    program.definitions.close();
    program.references.close();
}

}  // namespace kur::parser
