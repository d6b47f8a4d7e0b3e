/*
 * Loads the entry points and reads the project file one record ahead. `look_ahead` holds the first
 * line not yet used: find_program() moves it to a program, and read_JCL_lines() uses up that
 * program's lines and leaves it on the next program's first line. The programs must therefore be
 * asked for in the order of the file. Outside read_JCL_lines(), the end of the file or an invalid
 * line ends the run.
 */
#include "parser/walk/project_files.h"

#include "common/run_files.h"
#include "common/text.h"
#include "parser/output/filter.h"

namespace kur::parser {
namespace {

dos::file open_required(parser_run& run, std::string_view extension, dos::failure_handler on_failure) {
    const std::string path = project_file_path(run.parameters, extension);
    dos::file file;
    if (const auto error = file.open(path, dos::access::read, std::move(on_failure))) {
        stop_with(run,
                  format("\nERROR OPENING FILE"
                         "\nThe parser requires these two files: "
                         "\n\t[your project].prg"
                         "\n\t[your project].eps"
                         "\nThese files must be in the project directory. "
                         "\nChoose Project.New to get these files."
                         "\n path: %s"
                         "\n DOS message: %s\n",
                         path.c_str(), error.message().c_str()),
                  exit_code::aborted);
    }
    return file;
}

// Of two programs that offer one name, the first gets its calls.
void load_entry_points(parser_run& run) {
    dos::file file = open_required(run, ".eps", report_as(run, "entrypt.eps"));
    while (const auto bytes = file.read_record(eps_rec::size)) {
        auto [entry_name, program] = decode_eps_rec(*bytes);
        // emplace() leaves a name that is already there alone; an assignment would give the calls
        // to the last program instead.
        run.entry_points.emplace(std::move(entry_name), std::move(program));
    }
}

// False at the end of the file and at an invalid line, which `at_end` tells apart.
bool read_line(project_file& project) {
    const auto line = project.stream.read_line(prg_rec::max_line + 1);
    project.at_end = !line;
    const auto record = line ? parse_prg_record(*line) : std::nullopt;
    // After a failed read `look_ahead` still holds the last valid line, so callers have to look at
    // the result or at `at_end`.
    if (record) {
        project.look_ahead = *record;
    }
    return record.has_value();
}

}  // namespace

project_file open_project_files(parser_run& run) {
    project_file project;
    project.stream = open_required(run, ".prg", [&run](dos::transfer, std::error_code) {
        run.console.show("\nError reading project file.\n");
        stop_early(run);
    });
    load_entry_points(run);
    load_filter_file(run, run.parameters.project_directory + "kurfiltr.fil");
    // Fills `look_ahead` before anyone compares it. A project file without a line ends the run
    // here.
    read_prg_record(run, project);
    return project;
}

void read_prg_record(parser_run& run, project_file& project, const std::string& complaint) {
    if (read_line(project)) {
        return;
    }
    if (!project.at_end) {
        run.console.show("INVALID PROJECT (*.PRG) RECORD");
    }
    terminate_early(run);
    stop_with(run, complaint, exit_code::stopped);
}

void find_program(parser_run& run, project_file& project, const std::string& name,
                  const std::string& complaint) {
    // Does not read when `look_ahead` is already there. A program that lies further back is not
    // found: the search runs to the end of the file and stops with `complaint`.
    while (project.look_ahead.program != name) {
        read_prg_record(run, project, complaint);
    }
}

void read_JCL_lines(parser_run& run, project_file& project) {
    run.JCL_DD_names.clear();
    // A copy, because read_line() overwrites `look_ahead` in the loop.
    const std::string program = project.look_ahead.program;
    while (!project.at_end && project.look_ahead.program == program) {
        // An empty DD name gives a null character here, which is no letter. Lines with DD names
        // INFILE, none and OUTFILE thus add two names; repeated names are kept.
        if (const std::string& DD_name = project.look_ahead.DD_name; is_letter(DD_name[0])) {
            allocating(run.JCL_DD_names.empty() ? "get_file_info: first_JCL_ddname_dsn_ptr "
                                                : "get_file_info: JCL_ddname_dsn_ptr->next ",
                       [&] { run.JCL_DD_names.push_back(DD_name); });
        }
        // Invalid lines are reported and passed over one by one until a valid line or the end of
        // the file, unlike in read_prg_record().
        while (!read_line(project) && !project.at_end) {
            data_message(run, data_problem::unusable_entry, {"    ", "    "}, "    ");
        }
    }
}

}  // namespace kur::parser
