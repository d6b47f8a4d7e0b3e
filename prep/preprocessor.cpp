// The stages of a run: the first pass over every program, the tracing of the call trees, the second
// pass that writes the project file, and the clean-up.
#include "prep/preprocessor.h"

#include <vector>

#include "common/kursort.h"
#include "common/restart_file.h"
#include "common/run_files.h"
#include "prep/call_trees.h"
#include "prep/prep_run.h"
#include "prep/program_scan.h"
#include "prep/project_file.h"
#include "prep/work_records.h"

namespace kur::prep {
namespace {

// Every run keeps its temporary directory in the restart record.
bool has_room_for_restart(const prep_parms&, std::string_view working_directory) {
    return fits_restart_record(working_directory);
}

void read_parameters(prep_run& run) {
    run.parameters = read_parameter_file(has_room_for_restart);
    run.log_name = run.parameters.project_name;
    // Tested first because this case has its own wording; parameter_problem_text() words the
    // others.
    if (run.parameters.result == parameter_result::same_directories) {
        stop_with(run, "Can't have source code and copybooks in same directory.", exit_code::stopped);
    }
    if (run.parameters.result != parameter_result::valid) {
        stop_with(run, parameter_problem_text(run.parameters), exit_code::stopped);
    }
}

std::string restart_path(const prep_run& run) {
    return project_file_path(run.parameters, ".rs1");
}

// An encoded blank record goes along with the request. first_pass() takes a record without a
// program name as the sign to start from the beginning.
file_positions_rec_prep read_file_positions_rec(prep_run& run) {
    return file_positions_rec_prep::decode(
        read_restart_file(run, restart_path(run), file_positions_rec_prep{}.encode()));
}

// Records a checkpoint: the last program done, the line count and the lengths of the five outputs
// at that moment. resume_run() needs all of them to carry on as if the run had not been
// interrupted.
void write_file_positions_rec(prep_run& run, dos::file& restart_file, const std::string& program_file) {
    const file_positions_rec_prep positions{
        .program = program_file,
        .temp_directory = run.temp_directory,
        .log_length = measure(run.log_stream),
        .entry_points_length = measure(run.entry_points),
        .entries_length = measure(run.entries),
        .DD_names_length = measure(run.DD_names),
        .calls_length = measure(run.calls),
        .line_number = run.line_number,
    };
    write_restart_file(run, restart_file, restart_path(run), positions.encode(),
                       [](const std::string& error) {
                           return write_error_text(".rs1", error) + restart_error_text(".rs1", error);
                       });
}

std::vector<std::string> list_programs(prep_run& run) {
    const std::string& extension = run.parameters.extension;
    const std::string pattern = run.parameters.COBOL_directory + "*" + (extension.empty() ? ".*" : extension);
    auto found = find_programs(run, pattern);
    if (found.error) {
        file_message(run, file_problem::no_programs, pattern, found.error.message());
    }
    // A member of a local variable is not moved by a plain return, so this saves copying the list.
    return std::move(found.names);
}

// A new run passes create, a resumed one append. The temporary directory must be set before the
// call, since the paths of the last two files are built from it.
void open_output_files(prep_run& run, dos::access mode) {
    // A true result is an error here, not success.
    if (open_log(run, project_file_path(run.parameters, ".kur"), mode)) {
        stop_with(run,
                  "\nUnable to open kurprep.kur file, make sure application Id is correct and resubmit\n",
                  exit_code::aborted);
    }
    constexpr auto problem = file_problem::cannot_create_output;
    run.entry_points = open_file(run, project_file_path(run.parameters, ".eps"), mode, problem);
    run.DD_names = open_file(run, run.in_project("pdifile.pdi"), mode, problem, "pdifile.pdi");
    run.calls = open_file(run, run.in_temp("calledep.cpf"), mode, problem);
    run.entries = open_file(run, run.entry_work_path(), mode, problem);
}

void start_new_run(prep_run& run) {
    const auto directory = make_temp_directory(run, "kur");
    if (!directory.made) {
        stop_with(run, format("Unable to create temporary directory %s", directory.path.c_str()),
                  exit_code::stopped);
    }
    run.temp_directory = directory.path;
    open_output_files(run, dos::access::create);
}

// Takes the programs that are done off the list, and the outputs back to where they stood then.
void resume_run(prep_run& run, const file_positions_rec_prep& positions, std::vector<std::string>& programs) {
    // Everything up to the recorded program counts as done, so the list must come in the same
    // order as in the interrupted run. With A, B, C, D and B recorded, C and D remain.
    const auto last_done = std::ranges::find(programs, positions.program);
    if (last_done == programs.end()) {
        stop_with(run, "\nUnable to find restart program.", exit_code::stopped);
    }
    // Relies on stop_with() not returning: if the program was not found, `last_done + 1` would lie
    // beyond the end.
    programs.erase(programs.begin(), last_done + 1);
    run.line_number = positions.line_number;
    // Must precede the steps below, because in_temp() and entry_work_path() read it, and the work
    // files of the interrupted run lie there.
    run.temp_directory = positions.temp_directory;

    remove_abandoned_sort(run);
    restore_unsorted_DD_names(run);
    // Append mode keeps what the earlier run wrote. The truncation then drops what came after the
    // checkpoint: a file recorded at 5000 bytes that has grown to 5400 loses the last 400, and the
    // program that wrote them is scanned again.
    open_output_files(run, dos::access::append);
    truncate_to_restart_sizes(run, {{" kur", run.log_stream, positions.log_length},
                                    {" eps", run.entry_points, positions.entry_points_length},
                                    {" wrk", run.entries, positions.entries_length},
                                    {" pdi", run.DD_names, positions.DD_names_length},
                                    {" cpf", run.calls, positions.calls_length}});
}

// Scans each program and records a checkpoint behind it. When the recorded program is the last of
// the list, nothing is left to scan, and the run goes straight on to the later stages.
void first_pass(prep_run& run) {
    const file_positions_rec_prep positions = read_file_positions_rec(run);
    std::vector<std::string> programs = list_programs(run);
    // A record that names no directory leaves no work files to go on with.
    if (positions.program.empty() || positions.temp_directory.empty()) {
        start_new_run(run);
    } else {
        resume_run(run, positions, programs);
    }

    clear_explained_flags(run);
    // Declared outside the loop, so that one file object serves all the checkpoints.
    dos::file restart_file;
    for (const std::string& program_file : programs) {
        allocating("scan_program", [&] { scan_program(run, program_file); });
        // Comes after the scan, so a program interrupted halfway is not taken for done and is
        // scanned from its start next time.
        write_file_positions_rec(run, restart_file, program_file);
    }
    // The next stage opens the calls and entries again by name, so they must be completely written
    // by now. The log stays open until clean_up().
    for (dos::file* file : {&restart_file, &run.DD_names, &run.entry_points, &run.calls, &run.entries}) {
        file->close();
    }
}

void clean_up(prep_run& run) {
    // First, because a run that found it without the work files could neither resume nor start anew.
    delete_work_file(run, restart_path(run));
    delete_work_file(run, run.in_temp("pgmstruc.psf"));
    delete_work_file(run, run.in_temp("calledep.cpf"));
    delete_work_file(run, run.entry_work_path());
    for (const char* name :
         {"cpt.cpt", "nha.nha", "work.wrk", "cobio.cio", "cobio.tmp", "execprgm.wrk", unsorted_DD_names}) {
        delete_work_file(run, run.in_temp(name));
    }
    run.log_stream.close();
    show_banner(run.console);
    // The stored name ends in a separator, because in_temp() appends file names directly to it. It
    // is cut off here: "/tmp/kur1/" becomes "/tmp/kur1".
    const std::string directory = run.temp_directory.substr(0, run.temp_directory.size() - 1);
    // True means failure. It is only reported, since the project file is finished by now.
    if (dos::remove_directory(directory)) {
        run.console.show(format("Unable to delete temporary directory %s", directory.c_str()));
    }
}

// The order is fixed: the tracing reads what the first pass closed, and clean_up() deletes the
// work files and the restart record only after the project file is built. As long as that record
// exists, a later run can skip the programs already scanned.
void preprocess(prep_run& run) {
    run.current_program_id = "kurprep";
    show_banner(run.console);
    read_parameters(run);
    first_pass(run);

    run.console.show("\nKUR  SOURCE  CODE  PREPROCESSOR -- TRACING ENTRY POINTS");
    allocating("trace_entry_points", [&] { trace_call_trees(run); });
    run.console.show(format("\ntotal lines of source code = %d", run.line_number));
    run.console.show("\n\nKUR  SOURCE  CODE  PREPROCESSOR Part 1 of 2 -- FINISHED");

    allocating("build_project_file", [&] { build_project_file(run); });
    run.log_stream.flush();
    clean_up(run);
    run.console.show("\n\nKUR  SOURCE  CODE  PREPROCESSOR Part 2 of 2 -- FINISHED");
}

}  // namespace

// The run is created outside the function that does the work, so run_to_end() still has its
// console and log when a stage ends early.
int preprocessor_main(dos::console& console) {
    prep_run run{console};
    return run_to_end(run, "kurprep", [&] { preprocess(run); });
}

}  // namespace kur::prep
