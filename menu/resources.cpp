/*
 * Holds the constant menu, dialog and pictures that the shell hands to the window system. The menu
 * ids come back in command messages, so a new item also needs a case in on_menu_command(), which
 * ignores an id that it does not know.
 */
#include "menu/resources.h"

namespace kur::menu {

using namespace std::string_view_literals;
using windows::control_kind;

// The letter behind & is the item's keyboard mnemonic and is unique within its popup; File uses O,
// A, G and X.
const windows::menu_bar MENU_1{
    {"&File",
     {{"&Open", id_file_open},
      {"Open&All", id_file_open_all},
      {"Open&Group", id_file_open_group},
      windows::separator,
      {"E&xit", id_file_exit}}},
    {"&Project", {{"&New", id_project_new}, {"&Open", id_project_open}}},
    {"&View", {{"&New", id_view_new}, {"&Open", id_view_open}}},
    {"H&ints",
     {{"Fi&le", id_hints_file},
      {"P&roject", id_hints_project},
      {"Vie&w", id_hints_view},
      {"&Deleting Files", id_hints_deleting_files},
      {"&IMS,CICS,DB2", id_hints_IMS_CICS_DB2}}},
    {.label = "&Help", .items = {{"Contents", id_help_contents}}, .at_right_end = true},
};

// Both rows are centred on 71, half the width of 142: the edit spans 49 to 93, the buttons 24 to
// 118.
const windows::dialog_template DIALOG_1{
    "Enter Project Name (1-8 chars)",
    {18, 18, 142, 92},
    {
        {control_kind::edit, id_project_name, "", {49, 26, 44, 12}},
        {control_kind::push_button, windows::id_ok, "OK", {24, 53, 44, 14}},
        {control_kind::push_button, windows::id_cancel, "CANCEL", {74, 53, 44, 14}},
    },
};

// The build makes these two from the PNG files in artwork/, which are renderings of the SVG files there.
const windows::bitmap ICON_1{
#include "ICON_1.inc"
};

const windows::bitmap BITMAP_1{
#include "BITMAP_1.inc"
};

}  // namespace kur::menu
