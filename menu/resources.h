// The menu, the project-name dialog and the pictures of WTAVMENU.
#pragma once

#include "platform/windows/resources.h"

namespace kur::menu {

enum command_id {
    id_view_new = 101,
    id_view_open = 102,
    id_file_open = 104,
    id_file_open_all = 105,
    id_project_new = 106,
    id_project_open = 107,
    id_file_open_group = 108,
    id_file_exit = 130,
    id_hints_project = 801,
    id_hints_file = 802,
    id_hints_view = 803,
    id_hints_deleting_files = 804,
    id_hints_IMS_CICS_DB2 = 805,
    id_help_contents = 900,
};

// The edit control of DIALOG_1.
inline constexpr int id_project_name = 101;

extern const windows::menu_bar MENU_1;
extern const windows::dialog_template DIALOG_1;
extern const windows::bitmap ICON_1;
extern const windows::bitmap BITMAP_1;

}  // namespace kur::menu
