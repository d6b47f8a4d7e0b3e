/*
 * Walks a main program and the programs it calls, depth first, and sends each statement to the
 * code for its division. A COPY re-enters the same loop for the member, while a CALL closes the
 * caller's files, walks the called program to its end and then reopens the caller where it stood.
 * One map of reached programs is passed down the whole recursion, so a later CALL of a program in
 * it is matched with the stored state instead of being read again. Those states must therefore
 * last until the main program is done.
 */
#include "parser/walk/program_walk.h"

#include <map>
#include <memory>

#include "common/copy_members.h"
#include "common/run_files.h"
#include "common/statements.h"
#include "parser/walk/procedure_division.h"
#include "parser/walk/procedure_tracing.h"
#include "parser/walk/program_state.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

// The programs that the main program has reached so far, by name. It is not among them itself, so when
// one of them calls it back it is read once more.
using called_programs = std::map<std::string, std::unique_ptr<program_state>>;

void trace_program(program_state& program, called_programs& reached);

std::error_code open_source(program_state& program) {
    // Members whose names start with the DLI prefix share one source, looked up without a
    // directory, whatever follows the prefix.
    const std::string path = program.member.starts_with(DLI_interface) ? std::string{DLI_interface} + ".CBL"
                                                                       : program.source_path();
    return program.reader.program.stream.open(path, dos::access::read, report_as(program.run, path));
}

void report_left_out(parser_run& run, const std::string& source_path, std::string_view reason) {
    file_message(run, file_problem::not_found, source_path, reason);
}

// A caller's files are closed while the called program is read, so that their number does not grow with
// the depth of calls. Gives the position in its source.
std::int64_t suspend_calling_prgm(program_state& caller) {
    dos::file& source = caller.reader.program.stream;
    // The position has to be taken while the stream is still open.
    const auto position = source.position();
    source.close();
    close_procedure_files(caller);
    return position;
}

void restore_calling_prgm(program_state& caller, std::int64_t position) {
    if (const auto error = open_source(caller)) {
        file_failure(caller.run, file_problem::cannot_reopen, caller.source_path(), error);
    }
    caller.reader.program.stream.seek(position);
    // Append mode keeps the procedure records that the caller wrote before the CALL and puts the
    // later ones behind them.
    open_procedure_files(caller, dos::access::append);
}

void read_called_program(program_state& caller, call_context& call, const std::string& source_path,
                         called_programs& reached) {
    parser_run& run = caller.run;
    const std::string name = dos::upper_case(dos::base_name(source_path));
    // The main program's own work files are still in use.
    const std::string work_name = name == run.current_program_id ? name + "+" : name;
    auto program = std::make_unique<program_state>(run, source_path, work_name);
    // Opened before anything enters `reached`: a source that cannot be opened leaves no entry, so
    // the next CALL of it tries again and reports again.
    if (const auto error = open_source(*program)) {
        report_left_out(run, source_path, error.message());
        return;
    }
    // The reference stays good after the move below, which hands over the pointer and leaves the
    // object where it is.
    program_state& called = *program;
    // Entered before the walk, so that a cycle ends: when A calls B and B calls A, the second CALL
    // finds A in the map, even though A is still being read.
    allocating(
        reached.empty() ? "check_called_prgms: first_prgm_called" : "check_called_prgms: prev_first->next",
        [&] { reached.emplace(name, std::move(program)); });
    called.depth = caller.depth + 1;
    called.call = &call;
    const auto position = suspend_calling_prgm(caller);
    trace_program(called, reached);
    restore_calling_prgm(caller, position);
    // The call context is a local of CALL_function(), while the program's state lives on in
    // `reached`; the pointer must not outlast the walk.
    called.call = nullptr;
    called.elements.unload();
}

void report_not_followed(program_state& caller, const std::string& source_path, std::string_view reason) {
    data_message(caller.run, data_problem::recursive_CALL, {source_path, caller.reader.copybook_path},
                 caller.statement());
    report_left_out(caller.run, source_path, reason);
}

// An entry name is first turned into the program that offers it: with ENTRYA listed for PAYSUB, a
// CALL of ENTRYA reads PAYSUB. The hierarchy line is written before the tests below, so it appears
// for calls that are then not followed as well.
void follow_call(program_state& caller, call_context& call, called_programs& reached) {
    parser_run& run = caller.run;
    std::string name = call.called_name;
    if (!name.starts_with(DLI_interface)) {
        if (const auto entry = run.entry_points.find(name); entry != run.entry_points.end()) {
            name = entry->second;
        }
        write_call_hierarchy(run, caller.depth + 1, call.called_name, name);
    }

    const std::string source_path = run.parameters.COBOL_directory + name + run.parameters.extension;
    const auto known = reached.find(dos::upper_case(name));
    // A local of the whole function, so that it spans the walk of the called program.
    const nesting_level level{run};
    // A name that is empty, not plain or has a period is reported as a missing file without trying
    // to open one.
    if (name.empty() || !dos::is_plain_name(name) || contains(name, ".")) {
        report_left_out(run, source_path,
                        std::make_error_code(std::errc::no_such_file_or_directory).message());
    } else if (name == caller.member && !caller.reader.in_copybook()) {
        report_not_followed(caller, source_path, "The program calls itself");
    } else if (known != reached.end()) {
        // A state whose PROCEDURE DIVISION has not begun has no program element, so there is
        // nothing to match the CALL with.
        if (known->second->in_procedure_division()) {
            match_entrypt(*known->second, call);
        }
    } else if (level.too_deep()) {
        report_not_followed(caller, source_path, "Calls are nested too deeply");
    } else {
        read_called_program(caller, call, source_path, reached);
    }
}

void CALL_function(program_state& caller, called_programs& reached) {
    call_context call = CALL_statement(caller);
    follow_call(caller, call, reached);
    // Arguments that no entry point took over still belong to the CALL.
    if (call.using_text) {
        // This also covers a CALL that was not followed at all, since the reports leave
        // `using_text` as it was.
        write_program_relation(caller, *call.using_text, call.called_element, relation_code::call_argument);
    }
}

void process_statement(program_state& program, called_programs& reached) {
    switch (program.reader.division_state) {
        case division::identification:
        case division::environment: return route_file_control(program);
        case division::procedure: break;
        default: return process_DATA_DIV(program, program.data);
    }
    // The first procedure statement gets here with no program element yet; beginning the division
    // must set it, or each further statement would begin it again.
    if (!program.in_procedure_division()) {
        begin_PROCEDURE_DIVISION(program);
    }
    if (program.statement().starts_with("CALL ")) {
        CALL_function(program, reached);
    } else {
        process_procedure_statement(program);
    }
}

void read_member(program_state& program, called_programs& reached);

// The copybook's element is added before its statements are read. A COPY inside the member comes
// back here through read_member().
void COPY_function(program_state& program, called_programs& reached) {
    follow_COPY(program.reader, [&] {
        add_element(program, dos::base_name(program.reader.member->name));
        read_member(program, reached);
    });
}

void read_member(program_state& program, called_programs& reached) {
    while (read_statement(program.reader)) {
        if (program.reader.copy_statement) {
            COPY_function(program, reached);
        } else {
            process_statement(program, reached);
        }
    }
}

// The program's source is open.
void trace_program(program_state& program, called_programs& reached) {
    program.elements.create(program.source_path());
    read_member(program, reached);
    statement_reader& reader = program.reader;
    reader.program.stream.close();
    // Text still in the buffer at the end of the source is a statement that never got its end. It
    // is reported and then dropped.
    if (!reader.statement_buffer.empty()) {
        report_statement(reader, data_problem::unfinished_statement);
        reader.statement_buffer.clear();
    }
    // With a PROCEDURE DIVISION, trace_procedures() finishes the program and its work files.
    // Without one the data entries are written here, and the work indexes can go at once.
    if (program.in_procedure_division()) {
        trace_procedures(program);
    } else {
        report_statement(reader, data_problem::no_PROCEDURE_DIVISION);
        write_element_records(program, program.data.entries);
        program.elements.delete_work_indexes();
    }
}

}  // namespace

void trace_main_program(parser_run& run) {
    const std::string& name = run.current_program_id;
    // Written before the source is opened, so a main program without a source still appears in the
    // hierarchy.
    write_call_hierarchy(run, 0, name, name);
    program_state program{run, run.parameters.group_directory + name + run.parameters.extension, name};
    if (const auto error = open_source(program)) {
        report_left_out(run, program.source_path(), error.message());
        return;
    }

    called_programs reached;
    trace_program(program, reached);
    program.elements.delete_work_indexes();
    // The indexes of the called programs are kept until now because any CALL up to the last
    // statement could still be matched with them.
    for (const auto& [called_name, called] : reached) {
        called->elements.delete_work_indexes();
    }
    // The list belongs to the run and would otherwise carry over into the next main program.
    run.table_cursor_list.clear();
}

}  // namespace kur::parser
