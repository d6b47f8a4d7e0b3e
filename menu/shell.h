// The state of the menu shell. A command's dialogs fill the parameter record; the paint that follows
// checks it, writes it and starts the program that does the work.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "common/prep_parms.h"
#include "platform/dos/file.h"
#include "platform/windows/window_system.h"

namespace kur::menu {

inline constexpr int exit_normal = 0;
inline constexpr int exit_stopped = 1;

struct shell {
    explicit shell(windows::window_system& on) : system{on} {}

    windows::window_system& system;

    prep_parms parms;
    bool view_open = false;      // View.Open has no flag in the record
    bool command_ready = false;  // all the dialogs of the latest command were completed

    std::string parameter_path;
    dos::file parameter_file;    // open from the first paint until the record is written
    std::error_code file_error;  // of the latest read or write
};

// Empties the record but for its reserved byte, and clears the View.Open flag.
void reset_parameter_record(shell& menu);

void error_box(shell& menu, std::string_view title, std::string_view text);
void information_box(shell& menu, std::string_view title, std::string_view text);

}  // namespace kur::menu
