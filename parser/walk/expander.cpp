// The three tasks. They differ in where the next program comes from and in which view files it goes to.
#include "parser/walk/expander.h"

#include "common/restart_file.h"
#include "common/run_files.h"
#include "common/text.h"
#include "parser/output/view_files.h"
#include "parser/walk/program_walk.h"
#include "parser/walk/project_files.h"
#include "parser/walk/restart.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

// The tasks of many programs keep their temporary directory in the restart record.
bool has_room_for_restart(const prep_parms& asked, std::string_view working_directory) {
    // A run over one program passes whatever the length of its directory, since it writes no
    // restart record.
    return !(asked.parse_all || asked.parse_group) || fits_restart_record(working_directory);
}

// stop_with does not return, so the rest of the run can count on a valid record that asks for at
// least one task.
void read_parms(parser_run& run) {
    run.parameters = read_parameter_file(has_room_for_restart);
    if (run.parameters.result != parameter_result::valid) {
        stop_with(run, parameter_problem_text(run.parameters), exit_code::stopped);
    }
    const prep_parms& asked = run.parameters.record;
    if (!asked.parse_one && !asked.parse_all && !asked.parse_group) {
        stop_with(run, "No task for parser", exit_code::stopped);
    }
}

void open_work_file(parser_run& run, dos::file& file, const std::string& path) {
    if (const auto error = file.open(path, dos::access::create, report_as(run, "kurwork.wrk"))) {
        stop_with(run, open_output_error_text(path, error.message()), exit_code::aborted);
    }
}

void open_work_files(parser_run& run) {
    // Both work files share one temporary name and differ in the extension. The path kept in the
    // run is that of the receiving items.
    const std::string prefix = run.temp_directory + temporary_name(run, "wrk");
    open_work_file(run, run.sending_items, prefix + ".wrk");
    run.work_file_path = prefix + ".wr2";
    open_work_file(run, run.receiving_items, run.work_file_path);
}

std::string not_in_project(const std::string& name) {
    return format("%s not in project file", name.c_str());
}

// The program at which the project file stands, into the view files that are open.
void analyse_program(parser_run& run, project_file& project) {
    // The name is copied before read_JCL_lines, the one call here that is given the project file
    // and so the one that moves its look-ahead on. The loop over all programs relies on that move
    // to reach the next program.
    run.current_program_id = project.look_ahead.program;
    clear_explained_flags(run);
    run.exp.ring = {};
    read_JCL_lines(run, project);
    allocating("trace_program", [&] { trace_main_program(run); });
}

// The same, into view files of its own.
void analyse_separately(parser_run& run, project_file& project) {
    run.current_program_id = run.log_name = project.look_ahead.program;
    open_outputs(run, run.parameters.project_directory + run.current_program_id, dos::access::create);
    analyse_program(run, project);
    close_outputs(run);
    // The next program has view files of its own, so its lines and elements are numbered afresh.
    // The group task calls analyse_program directly and lets the numbers run on, because its
    // members share one set of files.
    run.line_number = 0;
    run.next_element = 1;
}

void end_restart(parser_run& run, restart_point& restart) {
    // The stream is closed first, as the file is about to be deleted.
    restart.stream.close();
    delete_work_file(run, restart.path);
}

void run_one_task(parser_run& run, project_file& project) {
    make_run_directory(run);
    const std::string name = dos::upper_case(run.parameters.base_name);
    find_program(run, project, name, not_in_project(name));
    open_work_files(run);
    analyse_separately(run, project);
}

void run_all_task(parser_run& run, project_file& project) {
    restart_point restart = read_restart_rec(run, project_file_path(run.parameters, ".rs2"));
    // The run directory must be settled before open_work_files, which builds its paths from
    // temp_directory.
    take_run_directory(run, restart);
    if (restart.resumes()) {
        const std::string& done = restart.positions.program;
        find_program(run, project, done, not_in_project(done));
        // Several project records can belong to one program. With P1, P1, P2 on file and P1 done,
        // reading stops when the look-ahead shows P2; if no other program follows, the run ends
        // with the message.
        while (project.look_ahead.program == done) {
            read_prg_record(run, project, format("E-O-F on project file. Can't restart %s.", done.c_str()));
        }
    }
    open_work_files(run);
    do {
        analyse_separately(run, project);
        // parse_one may be set together with parse_all: the task then ends after one program and
        // writes no restart record.
        if (run.parameters.record.parse_one) {
            return;
        }
        // Written after the view files are closed, so a resumed run skips nothing but completed
        // programs.
        write_restart_rec(run, restart);
    } while (!project.at_end);
    end_restart(run, restart);
}

// The names of the group's members that are still to be analysed; at least one.
std::vector<std::string> list_members(parser_run& run, const restart_point& restart) {
    const std::string pattern = run.parameters.group_directory + "*" + run.parameters.extension;
    std::vector<std::string> members = find_programs(run, pattern).names;
    if (members.empty()) {
        run.console.show(format("\nUnable to find first  %s  member.\n", pattern.c_str()));
        stop_early(run);
    }
    // Cuts the extension off, so that PAYROLL.CBL becomes PAYROLL and can be compared with the
    // program names of the project file.
    for (std::string& member : members) {
        member.resize(dos::base_name(member).size());
    }
    if (restart.resumes()) {
        const std::string& done = restart.positions.program;
        const auto last_done = std::ranges::find(members, done);
        // The distance is 0 if the program is not in the list and 1 if it is the last member;
        // neither leaves anything to do. With A, B, C and B done it is 2, and the erase below
        // leaves C.
        if (members.end() - last_done < 2) {
            run.console.show(
                format("\nUnable to find restart program %s in %s\n", done.c_str(), pattern.c_str()));
            stop_early(run);
        }
        members.erase(members.begin(), last_done + 1);
    }
    return members;
}

void make_group_directory(parser_run& run, const std::string& directory) {
    // An existing directory is no error: an earlier run or the one being resumed may have made it.
    if (const auto error = dos::make_directory(directory); error && error != std::errc::file_exists) {
        run.console.show(format("Unable to create GROUP directory for %s", directory.c_str()));
        stop_early(run);
    }
}

// The directory orders by file name and the project file by program name: "A-B.CBL" comes before "A.CBL".
void find_member(parser_run& run, project_file& project, const std::string& member) {
    // The look-ahead has already passed a name that sorts before the previous member, so the file
    // goes back to its start and the first record is read again. After A-B, the member A takes
    // this way.
    if (member < run.current_program_id) {
        project.stream.seek(0);
        read_prg_record(run, project);
    }
    find_program(run, project, member, {});
}

void run_group_task(parser_run& run, project_file& project) {
    const std::string directory = run.parameters.group_directory + "GROUP";
    const std::string prefix = dos::add_backslash(directory) + run.parameters.project_name;
    restart_point restart = read_restart_rec(run, prefix + ".rs2");
    const std::vector<std::string> members = list_members(run, restart);
    take_run_directory(run, restart);
    // The first member is looked for before the directory and the outputs are made, so a group
    // that is missing from the project file is noticed early.
    find_program(run, project, members.front(), not_in_project(members.front()));

    make_group_directory(run, directory);
    run.log_name = prefix;  // in full: the project directory has a log of the same name
    // All members write to one set of outputs. A resumed run must therefore go on at the saved
    // positions, where creating the files would lose the members already done.
    if (restart.resumes()) {
        reopen_outputs_for_restart(run, prefix, restart.positions);
    } else {
        open_outputs(run, prefix, dos::access::create);
    }
    open_work_files(run);

    for (const std::string& member : members) {
        find_member(run, project, member);
        analyse_program(run, project);
        if (run.parameters.record.parse_one) {
            return close_outputs(run);
        }
        write_restart_rec(run, restart);
    }
    end_restart(run, restart);
    close_outputs(run);
}

void expand(parser_run& run) {
    show_banner(run.console);
    read_parms(run);
    project_file project = open_project_files(run);
    // If both are set, parse_all wins over parse_group; parse_one alone falls through to the last
    // branch.
    if (run.parameters.record.parse_all) {
        run_all_task(run, project);
    } else if (run.parameters.record.parse_group) {
        run_group_task(run, project);
    } else {
        run_one_task(run, project);
    }

    // Assigning empty files lets go of the two work files before they are deleted, and the
    // directory can be removed only once it is empty.
    run.sending_items = {};
    run.receiving_items = {};
    delete_run_work_files(run);
    // temp_directory ends in a separator, since file names are appended to it directly; the last
    // character is dropped here.
    const std::string directory = run.temp_directory.substr(0, run.temp_directory.size() - 1);
    // A directory that cannot be removed does not stop the run; it is mentioned after the closing
    // banner.
    const auto left_behind = dos::remove_directory(directory);
    run.console.show("\nKUR  SOURCE  CODE  EXPANDER -- FINISHED\n");
    show_banner(run.console);
    if (left_behind) {
        run.console.show(format("\nUnable to delete temporary directory %s\n", directory.c_str()));
    }
}

}  // namespace

int expander_main(dos::console& console) {
    parser_run run{console};
    return run_to_end(run, "kurexp", [&] { expand(run); });
}

}  // namespace kur::parser
