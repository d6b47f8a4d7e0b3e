// WTAVMENU: the main window, its messages and the dispatch of its menu commands.
#pragma once

#include "platform/windows/window_system.h"

namespace kur::menu {

// Runs the shell in the current directory until it has started a program or the user leaves it, and
// gives the exit code: 1 when the shell could not go to work or the program could not be started,
// else 0.
int WinMain(windows::window_system& system);

}  // namespace kur::menu
