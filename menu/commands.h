// The dialogs of the File, Project and View commands. Each function fills the parameter record with
// the user's answers and says whether the command is ready; the first dialog cancelled abandons it.
#pragma once

#include "menu/shell.h"

namespace kur::menu {

bool cmd_parse_one(shell& menu);
bool cmd_parse_all(shell& menu);
// Also refuses a group whose programs have another extension than the regular ones.
bool cmd_parse_group(shell& menu);

bool cmd_project_new(shell& menu);
bool cmd_project_open(shell& menu);

bool cmd_view_new(shell& menu);
bool cmd_view_open(shell& menu);

}  // namespace kur::menu
