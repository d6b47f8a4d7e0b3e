// The window system on the user's desktop, drawn with Qt.
#pragma once

#include <memory>
#include <string_view>

#include "platform/windows/window_system.h"

namespace windows {

// Holds the program's instance lock while it lives. A process has at most one.
std::unique_ptr<window_system> open_desktop(std::string_view program);

}  // namespace windows
