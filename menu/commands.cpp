/*
 * Collects the file names and the project name that a menu command needs. The parse and project
 * commands first explain what will be asked; then a list of questions goes to choose_files, which
 * runs one file dialog for each and stores the path in the field of menu.parms that the question
 * points to. Nothing is launched here: the result only says whether the answers are complete and
 * acceptable. After a cancel the answers already given stay in the record, so its contents count
 * only when a command returns true.
 */
#include "menu/commands.h"

#include <initializer_list>

#include "menu/resources.h"
#include "platform/dos/path.h"

namespace kur::menu {
namespace {

using windows::file_filter;

constexpr std::size_t max_project_name = 8;

constexpr file_filter project_files{"Project ", "*.prg"};
// The second asterisk also lists files whose extension merely begins with prg; the parse commands
// use the narrower pattern above.
constexpr file_filter project_files_to_open{"Project ", "*.prg*"};
// Programs and copybooks are listed whatever their extension, since a source directory may use any
// or none.
constexpr file_filter COBOL_files{"COBOL Files ", "*.*"};
constexpr file_filter all_COBOL{"All COBOL ", "*.*"};
constexpr file_filter copybooks{"Copybooks ", "*.*"};
constexpr file_filter views_to_show{" ", "*.rel"};
constexpr file_filter views_to_load{" ", "*.prc"};

constexpr std::string_view choose_project = "Choose the Project file (.prg)";
constexpr std::string_view choose_any_program = "Choose any program in target COBOL directory";
constexpr std::string_view choose_any_copybook = "Choose any copybook in target copy directory";
constexpr std::string_view project_then_paths =
    "You will be asked to choose the Project file (.prg); then, choose the paths to the COBOL programs and "
    "copybooks";

// One file dialog and the place for its answer. The place is a pointer to a member, so a question
// can be written down without a record at hand; choose_files applies it to menu.parms.
struct file_question {
    std::string_view title;
    file_filter filter;
    std::string prep_parms::*answer;
};

bool choose_files(shell& menu, std::initializer_list<file_question> questions) {
    // The dialogs appear in the order of the list. After a cancel the remaining ones are not
    // shown, and their fields keep what they held before.
    for (const auto& [title, filter, answer] : questions) {
        const auto path = menu.system.get_open_file_name(title, filter);
        if (!path) {
            return false;
        }
        menu.parms.*answer = *path;
    }
    return true;
}

// Both buttons close the dialog. Cancel stores an empty name, which is how enter_project_name
// learns of it, so OK with an empty field amounts to a cancel. Commands with other ids leave the
// dialog open.
void on_dialog_command(shell& menu, windows::dialog& dialog, int id) {
    if (id == windows::id_ok || id == windows::id_cancel) {
        menu.parms.project_name =
            id == windows::id_ok ? dialog.item_text(id_project_name, max_project_name) : "";
        dialog.end();
    }
}

bool DLGPROC(shell& menu, windows::dialog& dialog, windows::message message) {
    if (message.kind == windows::message_kind::command) {
        on_dialog_command(menu, dialog, message.id);
    }
    // True is the answer to the initialisation alone; for Windows it means that the dialog may set
    // the keyboard focus itself.
    return message.kind == windows::message_kind::init_dialog;
}

bool enter_project_name(shell& menu) {
    menu.system.dialog_box(DIALOG_1, [&menu](windows::dialog& dialog, windows::message message) {
        return DLGPROC(menu, dialog, message);
    });
    // The answer comes back through project_name, which the dialog's handler has set by the time
    // the box closes.
    return !menu.parms.project_name.empty();
}

// Asks for no project, because a new one gets its name from enter_project_name and an existing one
// is chosen as a file beforehand.
bool choose_project_directories(shell& menu) {
    return choose_files(menu, {{choose_any_program, all_COBOL, &prep_parms::COBOL_program},
                               {choose_any_copybook, copybooks, &prep_parms::copybook}});
}

// The parser looks for the group's programs under the extension of the regular ones.
bool check_group_extension(shell& menu) {
    // One program picked from each directory stands for all of that directory: with .CBL in one
    // and .COB in the other, the group is refused.
    const bool same = dos::extension(menu.parms.COBOL_program) == dos::extension(menu.parms.group_program);
    if (!same) {
        error_box(menu, "TAV restriction",
                  "Both COBOL source file directories must have the same file extension; or, both must have "
                  "no file extension.");
    }
    return same;
}

}  // namespace

bool cmd_parse_one(shell& menu) {
    information_box(menu, "Parse a COBOL program",
                    "You will be asked to choose the Project file (.prg); then, choose the paths to the "
                    "COBOL program and the copybooks");
    // Here COBOL_program is the very program to parse, whereas in cmd_parse_all any program will
    // do to show the directory. The same three fields are filled either way, so they do not tell
    // the two commands apart.
    return choose_files(menu,
                        {{choose_project, project_files, &prep_parms::project_file},
                         {"Choose the COBOL program to parse", COBOL_files, &prep_parms::COBOL_program},
                         {"Choose a copybook in target copy directory", copybooks, &prep_parms::copybook}});
}

bool cmd_parse_all(shell& menu) {
    information_box(menu, "Parse All COBOL Programs Separately", project_then_paths);
    return choose_files(menu, {{choose_project, project_files, &prep_parms::project_file},
                               {choose_any_program, COBOL_files, &prep_parms::COBOL_program},
                               {choose_any_copybook, copybooks, &prep_parms::copybook}});
}

bool cmd_parse_group(shell& menu) {
    information_box(menu, "Parse All COBOL programs together",
                    "You will be asked to choose the regular Project file (.prg); then, choose the paths to "
                    "the regular COBOL programs and copybooks. Finally, choose the path to the temporary "
                    "directory containing the selected COBOL programs. \n\n"
                    "Use the name of the Project to reference the view files.\n\n"
                    "The view files will be in the GROUP subdirectory of the temporary directory containing "
                    "the selected COBOL programs.");
    const bool chosen = choose_files(
        menu, {{choose_project, project_files, &prep_parms::project_file},
               {"Choose any program in regular COBOL directory", COBOL_files, &prep_parms::COBOL_program},
               {"Choose any copybook in regular copy directory", copybooks, &prep_parms::copybook},
               {"Choose any program in temporary COBOL directory", COBOL_files, &prep_parms::group_program}});
    // The check needs both program paths, so it waits until all four dialogs are answered; after a
    // cancel it would compare a path left from before.
    return chosen && check_group_extension(menu);
}

bool cmd_project_new(shell& menu) {
    information_box(menu, "Create a Project",
                    "You will be asked to enter a project name; then, choose the paths to the COBOL programs "
                    "and copybooks");
    // The name comes first, and cancelling it skips the directory dialogs.
    return enter_project_name(menu) && choose_project_directories(menu);
}

bool cmd_project_open(shell& menu) {
    information_box(menu, "Open a Project", project_then_paths);
    return choose_files(menu, {{choose_project, project_files_to_open, &prep_parms::project_file}}) &&
           choose_project_directories(menu);
}

bool cmd_view_new(shell& menu) {
    const bool chosen = choose_files(
        menu, {{"Choose a COBOL view file to load (.prc)", views_to_load, &prep_parms::view_to_load}});
    // Both view fields end up with the same path. The copy is also made after a cancel, when it
    // takes whatever view_to_load held before.
    menu.parms.view_to_show = menu.parms.view_to_load;
    return chosen;
}

bool cmd_view_open(shell& menu) {
    const bool chosen = choose_files(
        menu, {{"Choose a COBOL program view file (.rel)", views_to_show, &prep_parms::view_to_show}});
    // The reverse of cmd_view_new. The path is copied whole, extension included, so view_to_load
    // then names the file chosen as a .rel.
    menu.parms.view_to_load = menu.parms.view_to_show;
    return chosen;
}

}  // namespace kur::menu
