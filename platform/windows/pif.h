// Starting a text-mode program through its program information file.
//
// A PIF file is text. Its line "program=NAME" names a program of the current directory; every other
// line is a remark. Both files are found without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace windows {

struct start_failure {
    std::string name;  // of the PIF file, its program or the terminal emulator
    std::string reason;
};

// Starts the program in the current directory and does not wait for it. It gets a maximised terminal
// window (`x-terminal-emulator`, else `xterm`) that stays until the user presses Enter; on a machine
// with neither it runs on this process's standard streams.
[[nodiscard]] std::optional<start_failure> start_program(std::string_view pif_name);

}  // namespace windows
