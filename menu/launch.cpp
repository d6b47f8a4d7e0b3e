/*
 * Hands the user's answers to a background program by way of a parameter file. prepare_shell opens
 * the file and loads the record into menu.parms; perform_command checks the paths, writes the
 * record back, closes the file and starts the program. It therefore needs a prepare_shell that
 * succeeded before it. Transfer errors arrive in menu.file_error, which is cleared before each
 * round and examined after it.
 */
#include "menu/launch.h"

#include <utility>

#include "menu/path_checks.h"
#include "platform/dos/directory.h"
#include "platform/dos/path.h"

namespace kur::menu {
namespace {

constexpr std::string_view internal_error = "Internal Error";

void build_parameter_path(shell& menu) {
    // Asked once, while the path is still empty, so a later change of the current directory does
    // not move the file.
    if (const auto directory = dos::current_directory()) {
        menu.parameter_path = dos::add_backslash(*directory) + std::string{parameter_file_name};
    } else {
        error_box(menu, internal_error, "Unable to get current working directory.");
    }
}

bool open_parameter_file(shell& menu) {
    dos::forget_directories();
    menu.file_error.clear();
    // Holds a reference to the shell, which must outlive the open file: write_parameter_file
    // relies on the same callback.
    const auto note_error = [&menu](dos::transfer, std::error_code error) { menu.file_error = error; };
    // open returns an error, so true means failure.
    if (menu.parameter_file.open(menu.parameter_path, dos::access::update, note_error)) {
        error_box(menu, internal_error, "Unable to open prs file.");
        return false;
    }
    if (const auto record = menu.parameter_file.read_record(prep_parms::size)) {
        menu.parms = decode_prep_parms(*record);
    }
    if (menu.file_error) {
        error_box(menu, "Read Error", menu.file_error.message());
    }
    // A dos::file reads at a position, so it is the read that finds out when a file has none.
    if (menu.file_error == std::errc::invalid_seek) {
        error_box(menu, internal_error, "Unable to reset prs file.");
        return false;
    }
    // The record was read from the front; without this the write would land behind it.
    menu.parameter_file.seek(0);
    reset_parameter_record(menu);
    return true;
}

bool write_parameter_file(shell& menu) {
    menu.file_error.clear();
    menu.parameter_file.write(encode_prep_parms(menu.parms));
    // Closed whatever became of the write, so the next prepare_shell opens the file again.
    menu.parameter_file.close();
    if (menu.file_error) {
        error_box(menu, "Write Error", menu.file_error.message());
        // Reopening resets the record, so it must not wait for the paint behind the next command.
        menu.system.invalidate();
    }
    return !menu.file_error;
}

// The project flags are asked first, then the view flags; with none set, the parser is started.
std::string_view pif_of_command(const shell& menu) {
    if (menu.parms.project_new || menu.parms.project_open) {
        return "wkurPRE0.pif";
    }
    if (menu.parms.view_new) {
        return "tavload.pif";
    }
    return menu.view_open ? "tavshow.pif" : "wkurexp0.pif";
}

}  // namespace

bool prepare_shell(shell& menu) {
    if (menu.parameter_path.empty()) {
        build_parameter_path(menu);
    }
    // Asked before the file is opened, so a second instance does not touch it.
    if (menu.system.has_previous_instance()) {
        error_box(menu, "TAV Restriction",
                  "Unable to launch another background task. Please limit TAV menu to one instance.");
        return false;
    }
    return menu.parameter_file.is_open() || open_parameter_file(menu);
}

std::optional<int> perform_command(shell& menu) {
    // The flag is cleared first, so a command that fails a check is not tried again by itself.
    // Nothing is written until the paths have passed, and an empty result means that no launch was
    // attempted.
    if (!std::exchange(menu.command_ready, false) || !check_paths(menu) || !write_parameter_file(menu)) {
        return std::nullopt;
    }
    information_box(menu, "Launch Backgound Job", "Don't forget! ALT-ENTER to switch out of full screen.");
    if (const auto failure = menu.system.win_exec(pif_of_command(menu))) {
        error_box(menu, "Launch Error", "Unable to start " + failure->name + ": " + failure->reason);
        return exit_stopped;
    }
    return exit_normal;
}

}  // namespace kur::menu
