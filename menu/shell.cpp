/*
 * Clears what one command leaves behind before the next, and shows the shell's messages with an
 * icon for their gravity.
 */
#include "menu/shell.h"

namespace kur::menu {

void reset_parameter_record(shell& menu) {
    prep_parms empty;
    // The assignment below replaces the whole record, so this byte is carried over first.
    empty.reserved = menu.parms.reserved;
    menu.parms = empty;
    menu.view_open = false;
}

void error_box(shell& menu, std::string_view title, std::string_view text) {
    menu.system.message_box(title, text, windows::box_icon::stop);
}

void information_box(shell& menu, std::string_view title, std::string_view text) {
    menu.system.message_box(title, text, windows::box_icon::information);
}

}  // namespace kur::menu
