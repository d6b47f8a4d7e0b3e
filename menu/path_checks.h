// The checks that a command's paths must pass before the parameter record is written.
#pragma once

#include "menu/shell.h"

namespace kur::menu {

// Refuses, with a box, a path that is too long and a file in a root directory.
bool check_paths(shell& menu);

}  // namespace kur::menu
