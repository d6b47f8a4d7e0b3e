// The boxes of the Hints menu.
#pragma once

#include "menu/shell.h"

namespace kur::menu {

void cmd_hints_project(shell& menu);
void cmd_hints_file(shell& menu);
void cmd_hints_view(shell& menu);
void cmd_hints_deleting_files(shell& menu);
void cmd_hints_IMS_CICS_DB2(shell& menu);

}  // namespace kur::menu
