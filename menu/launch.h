// What each paint does besides drawing: it keeps `kurprep.prs` open, and performs a ready command.
// Every failure is shown in a box.
#pragma once

#include <optional>

#include "menu/shell.h"

namespace kur::menu {

// Opens the parameter file unless it is open. False when the shell cannot work: the file is not to
// be had, or another instance is running.
bool prepare_shell(shell& menu);

// Checks the paths of a ready command, writes the record and starts the command's program. Once the
// record is written the shell's work is done, whether or not the program started, and the result is
// the shell's exit code: 1 when the program did not start. Nothing while the shell is to wait.
std::optional<int> perform_command(shell& menu);

}  // namespace kur::menu
