/*
 * Turns the record of the parameter file into the names and directories of a run, and words the
 * problem when that fails. read_parameter_file runs derive, which reads the record, checks the
 * working directory, settles the project and then the sources. The first step that does not give
 * `valid` ends the chain, and the fields set by then stay as they are. A caller must therefore
 * look at `result` before relying on the other fields.
 */
#include "common/run_parameters.h"

#include "common/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

using enum parameter_result;

constexpr std::size_t max_file_name = 12;
constexpr std::size_t max_extension = 4;

parameter_result read_record(run_parameters& parameters) {
    dos::file file;
    // A failed read shows as a short record.
    if (file.open(parameter_file_name, dos::access::read, [](dos::transfer, std::error_code) {})) {
        return cannot_open;
    }
    const auto record = file.read_record(prep_parms::size);
    if (!record) {
        return cannot_read;
    }
    parameters.record = decode_prep_parms(*record);
    return valid;
}

parameter_result make_project(run_parameters& parameters, std::string_view working_directory) {
    // Stored before it is checked, so that parameter_problem_text can show the name that was
    // refused.
    parameters.project_name = parameters.record.project_name;
    // An empty name would make the path below the working directory itself, and the file_exists
    // error for that would pass as success.
    if (parameters.project_name.empty() || !dos::is_plain_name(parameters.project_name)) {
        return no_project_directory;
    }
    const std::string directory = dos::add_backslash(working_directory) + parameters.project_name;
    parameters.project_directory = dos::add_backslash(directory);
    const auto error = dos::make_directory(directory);
    // A directory that is already there will do, so a project can be made again under the same
    // name.
    return error && error != std::errc::file_exists ? no_project_directory : valid;
}

// A project is named after the directory that holds its project file.
parameter_result find_project(run_parameters& parameters) {
    const prep_parms& record = parameters.record;
    if (!dos::has_directory(record.project_file)) {
        return bad_project_path;
    }
    std::string_view directory = dos::directory_part(record.project_file);
    // Stored with its separator, before the next line takes that off the view, because
    // project_file_path puts the file name straight behind it.
    parameters.project_directory = directory;
    // C:\APPS\PAY\P.DAT has the directory C:\APPS\PAY\, which becomes C:\APPS\PAY, and its last
    // part, PAY, is the project name. From PAY\P.DAT only PAY is left, with no directory in front
    // of it, and the result is no_project_name.
    directory.remove_suffix(1);
    if (!dos::has_directory(directory)) {
        return no_project_name;
    }
    parameters.project_name = dos::file_name(directory);
    if (!dos::is_plain_name(parameters.project_name)) {
        return no_project_directory;
    }
    parameters.group_directory = dos::directory_part(record.group_program);
    // The group program is optional. Without one, the group directory is left for find_sources to
    // fill in.
    return record.group_program.empty() || dos::has_directory(record.group_program) ? valid : bad_group_path;
}

parameter_result find_sources(run_parameters& parameters) {
    const prep_parms& record = parameters.record;
    if (!dos::has_directory(record.COBOL_program)) {
        return bad_COBOL_path;
    }
    parameters.base_name = dos::base_name(record.COBOL_program);
    // Two limits, because a short extension leaves room for a long base name: ABCDEFGHIJ.C has
    // just 12 characters, but 10 of them are the base name.
    if (dos::file_name(record.COBOL_program).size() > max_file_name ||
        parameters.base_name.size() > max_program_name) {
        return file_name_too_long;
    }
    parameters.extension = dos::extension(record.COBOL_program);
    // AB.COBOL gets past the limit of 12 on the whole name and is stopped here.
    if (parameters.extension.size() > max_extension) {
        return extension_too_long;
    }
    if (!dos::has_directory(record.copybook)) {
        return bad_copybook_path;
    }
    parameters.COBOL_directory = dos::directory_part(record.COBOL_program);
    parameters.copybook_directory = dos::directory_part(record.copybook);
    // Empty for a new project, as make_project does not set it, or when the record names no group
    // program.
    if (parameters.group_directory.empty()) {
        parameters.group_directory = parameters.COBOL_directory;
    }
    // Compared last, so every field is already filled in when the result is same_directories.
    return parameters.COBOL_directory == parameters.copybook_directory ? same_directories : valid;
}

parameter_result derive(run_parameters& parameters, working_directory_check usable) {
    if (const auto result = read_record(parameters); result != valid) {
        return result;
    }
    const auto working_directory = dos::current_directory();
    // `usable` judges the directory by the record, so the record has to be read first. A directory
    // it turns down gives the same result as one that cannot be found out.
    if (!working_directory || !usable(parameters.record, *working_directory)) {
        return no_current_directory;
    }
    const auto result = parameters.record.project_new ? make_project(parameters, *working_directory)
                                                      : find_project(parameters);
    if (result != valid) {
        return result;
    }
    // Both ways of settling the project set its name, so one check of the length serves them both.
    return parameters.project_name.size() > max_program_name ? project_name_too_long
                                                             : find_sources(parameters);
}

}  // namespace

run_parameters read_parameter_file(working_directory_check usable) {
    run_parameters parameters;
    parameters.result = derive(parameters, usable);
    return parameters;
}

std::string parameter_problem_text(const run_parameters& parameters) {
    // Points into `parameters`, and is used only while format builds the returned string.
    const char* project = parameters.project_name.c_str();
    // There is no default case, so a compiler can warn when a new result has no text here. `valid`
    // leaves the switch and gives an empty string.
    switch (parameters.result) {
        case valid: break;
        case same_directories: return "Can't have source code and copybooks in same directory. \n";
        case cannot_open: return "Unable to open kurprep.prs \n";
        case cannot_read: return "Unable to read kurprep.prs \n";
        case no_current_directory: return "Unable to get current working directory \n";
        case no_project_directory: return format("Unable to create project directory for %s \n", project);
        case bad_project_path: return "Unknown string in project path \n";
        case no_project_name: return "Unable to identify project name from project path \n";
        case bad_group_path: return "Unknown string in main cobol directory \n";
        case project_name_too_long: return format("Project name (%s) is too long \n", project);
        case bad_COBOL_path: return "Unknown string in COBOL path \n";
        case file_name_too_long: return "COBOL source file name too long \n";
        case extension_too_long: return "Invalid extension size (COBOL source) \n";
        case bad_copybook_path: return "Unknown string in copybook path \n";
    }
    return {};
}

// Relies on project_directory ending in a separator, as make_project and find_project leave it.
// The extension must bring its own dot.
std::string project_file_path(const run_parameters& parameters, std::string_view extension) {
    return parameters.project_directory + parameters.project_name + std::string{extension};
}

// The adjacent literals join into one string, so the banner is shown by a single call.
void show_banner(dos::console& console) {
    console.show(
        "\n\nTAV  COBOL  ANALYSER\n"
        "What affects what in a COBOL application\n\n\n"
        "Reads fixed-format programs and their copybooks.\n\n"
        "kurprep turns a directory of programs into a project.\n"
        "kurexp writes the elements and relations of its main programs.\n"
        "Read the .kur log after each run: it says what was left out.\n"
        "Press a key to interrupt a run.\n");
}

}  // namespace kur
