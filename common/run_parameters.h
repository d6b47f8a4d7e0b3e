// The start of a run: the banner, and the names and directories that `kurprep.prs` stands for.
#pragma once

#include <string>
#include <string_view>

#include "common/prep_parms.h"
#include "platform/dos/console.h"

namespace kur {

enum class parameter_result {
    valid = 0,
    same_directories = 2,
    cannot_open = 3,
    cannot_read = 4,
    no_current_directory = 5,
    no_project_directory = 6,
    bad_project_path = 7,
    no_project_name = 8,
    bad_group_path = 9,
    project_name_too_long = 10,
    bad_COBOL_path = 11,
    file_name_too_long = 12,
    extension_too_long = 13,
    bad_copybook_path = 15,
};

// Each directory ends with a separator.
struct run_parameters {
    parameter_result result = parameter_result::valid;
    prep_parms record;

    std::string project_name;
    std::string project_directory;
    std::string COBOL_directory;
    std::string copybook_directory;
    std::string group_directory;  // the COBOL directory when no group was chosen
    std::string base_name;        // of the chosen program
    std::string extension;        // of the chosen program, with its period; may be empty
};

// Whether the run that the record asks for can work in the working directory.
using working_directory_check = bool (*)(const prep_parms& record, std::string_view working_directory);

inline bool any_working_directory(const prep_parms&, std::string_view) {
    return true;
}

// Reads and checks `kurprep.prs` in the current directory. For Project.New it makes the project's
// directory there. A working directory that `usable` refuses counts as none. The first check that fails
// gives `result`; nothing is shown.
run_parameters read_parameter_file(working_directory_check usable = any_working_directory);

// What to tell the user about a result other than `valid`.
std::string parameter_problem_text(const run_parameters& parameters);

// `<project directory><project><extension>`
std::string project_file_path(const run_parameters& parameters, std::string_view extension);

void show_banner(dos::console& console);

}  // namespace kur
