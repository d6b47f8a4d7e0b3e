/*
 * Turns window messages into actions on one shell object. A menu command resets the parameter
 * record, lets its dialogs fill it and invalidates the window; the paint that follows opens the
 * parameter file if need be and performs the command when it is ready. The shell object lives in
 * WinMain() and the window procedure holds a reference to it, so it has to outlast the message
 * loop.
 */
#include "menu/main_window.h"

#include "menu/commands.h"
#include "menu/hints.h"
#include "menu/launch.h"
#include "menu/resources.h"
#include "menu/shell.h"

namespace kur::menu {
namespace {

constexpr std::string_view window_name = "TAV Main Menu";
constexpr std::string_view help_file_name = "tavhelp.hlp";

// command_flag refers to a member of menu, so the reset clears it together with the flag of an
// earlier command. It is set again only when the dialogs return true, which leaves no flag
// standing after an abandoned command.
void run_command(shell& menu, bool (*dialogs)(shell&), bool& command_flag) {
    reset_parameter_record(menu);
    menu.command_ready = dialogs(menu);
    command_flag = menu.command_ready;
}

void on_menu_command(shell& menu, int id) {
    switch (id) {
        case id_file_open: run_command(menu, cmd_parse_one, menu.parms.parse_one); break;
        case id_file_open_all: run_command(menu, cmd_parse_all, menu.parms.parse_all); break;
        case id_file_open_group: run_command(menu, cmd_parse_group, menu.parms.parse_group); break;
        case id_project_new: run_command(menu, cmd_project_new, menu.parms.project_new); break;
        case id_project_open: run_command(menu, cmd_project_open, menu.parms.project_open); break;
        case id_view_new: run_command(menu, cmd_view_new, menu.parms.view_new); break;
        case id_view_open: run_command(menu, cmd_view_open, menu.view_open); break;
        case id_hints_project: cmd_hints_project(menu); break;
        case id_hints_file: cmd_hints_file(menu); break;
        case id_hints_view: cmd_hints_view(menu); break;
        case id_hints_deleting_files: cmd_hints_deleting_files(menu); break;
        case id_hints_IMS_CICS_DB2: cmd_hints_IMS_CICS_DB2(menu); break;
        case id_help_contents: menu.system.win_help(help_file_name); break;
        case id_file_exit:
            menu.parameter_file.close();
            menu.system.post_quit_message(exit_normal);
            // Returning skips the invalidate below, since another paint would open the parameter
            // file again.
            return;
        default: return;
    }
    menu.system.invalidate();
}

void on_paint(shell& menu) {
    menu.system.stretch_bitmap(BITMAP_1);
    // The file comes first: a ready command is looked at only when the shell can work. Without an
    // exit code the message loop simply goes on.
    if (!prepare_shell(menu)) {
        menu.system.post_quit_message(exit_stopped);
    } else if (const auto exit_code = perform_command(menu)) {
        menu.system.post_quit_message(*exit_code);
    }
}

void MAINWNDPROC(shell& menu, windows::message message) {
    switch (message.kind) {
        case windows::message_kind::command: on_menu_command(menu, message.id); break;
        case windows::message_kind::paint: on_paint(menu); break;
        case windows::message_kind::destroy: menu.system.post_quit_message(exit_normal); break;
        default: break;
    }
}

}  // namespace

int WinMain(windows::window_system& system) {
    shell menu{system};
    // Processes share no window classes, so a second instance needs its own to show its refusal.
    const auto procedure = [&menu](windows::message message) { MAINWNDPROC(menu, message); };
    if (!system.register_class({window_name, procedure, ICON_1, MENU_1})) {
        return exit_stopped;
    }
    system.create_window(window_name);
    return system.run_message_loop();
}

}  // namespace kur::menu
