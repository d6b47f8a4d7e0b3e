#include "platform/windows/pif.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace windows {
namespace {

namespace fs = std::filesystem;

using command_line = std::vector<std::string>;

// Runs inside the terminal. The directory and the program are its arguments, never part of its text.
// Its first line sets the title and asks for a maximised window, for emulators not in the table below.
constexpr const char* run_and_wait = R"(printf '\033]2;%s\007\033[9;1t' "${2##*/}"
trap : INT
cd "$1" && "$2"
printf '\n%s ended with exit code %d. Press Enter to close this window. ' "${2##*/}" "$?"
read -r line)";

struct emulator_options {
    std::string_view name;
    const char* maximise;
    const char* execute;
};

// All that every `x-terminal-emulator` understands is -e, and some refuse an option they do not know.
constexpr emulator_options known_emulators[] = {
    {"xterm", "-maximized", "-e"},         {"uxterm", "-maximized", "-e"},
    {"lxterm", "-maximized", "-e"},        {"gnome-terminal", "--maximize", "--"},
    {"mate-terminal", "--maximize", "-x"}, {"xfce4-terminal", "--maximize", "-x"},
};

struct pif_contents {
    std::string program;
    std::error_code error;
};

pif_contents read_pif(std::string_view pif_name) {
    constexpr std::string_view key = "program=";
    pif_contents contents;
    dos::file pif;
    contents.error = pif.open(pif_name, dos::access::read,
                              [&](dos::transfer, std::error_code error) { contents.error = error; });
    while (const auto line = pif.is_open() ? pif.read_line(PATH_MAX) : std::nullopt) {
        if (line->starts_with(key)) {
            contents.program = line->substr(key.size());
        }
    }
    return contents;
}

std::error_code check_runnable(const fs::path& program) {
    if (::access(program.c_str(), X_OK) != 0) {
        return {errno, std::generic_category()};
    }
    std::error_code error;
    return fs::is_directory(program, error) ? std::make_error_code(std::errc::is_a_directory) : error;
}

std::optional<fs::path> find_on_path(std::string_view name) {
    const char* search_path = std::getenv("PATH");
    std::istringstream directories{search_path == nullptr ? "" : search_path};
    for (std::string directory; std::getline(directories, directory, ':');) {
        if (const auto program = fs::path{directory} / name; !check_runnable(program)) {
            return program;
        }
    }
    return std::nullopt;
}

// The emulator and its options, up to where the command to run follows. Empty when there is none.
command_line terminal_command() {
    auto emulator = find_on_path("x-terminal-emulator");
    if (!emulator) {
        emulator = find_on_path("xterm");
    }
    if (!emulator) {
        return {};
    }
    // `x-terminal-emulator` leads to NAME, or to a NAME.wrapper beside it that knows fewer options.
    std::error_code ignored;
    const fs::path target = fs::canonical(*emulator, ignored).replace_extension();
    for (const auto& [name, maximise, execute] : known_emulators) {
        if (target.filename() == name && !check_runnable(target)) {
            return {target, maximise, execute};
        }
    }
    return {*emulator, "-e"};
}

std::optional<start_failure> spawn(command_line command, short flags) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, flags);
    const int error = ::posix_spawn(nullptr, arguments[0], nullptr, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        return start_failure{fs::path{command[0]}.filename(), std::generic_category().message(error)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<start_failure> start_program(std::string_view pif_name) {
    dos::forget_directories();
    const pif_contents pif = read_pif(pif_name);
    if (pif.error || pif.program.empty()) {
        return start_failure{std::string{pif_name}, pif.error ? pif.error.message() : "It names no program"};
    }

    std::error_code error;
    const fs::path directory = fs::current_path(error);
    const fs::path program = directory / dos::native_path(pif.program);
    if (!error) {
        error = check_runnable(program);
    }
    if (error) {
        return start_failure{pif.program, error.message()};
    }

    command_line command = terminal_command();
    if (command.empty()) {
        return spawn({program}, 0);
    }
    command.insert(command.end(), {"/bin/sh", "-c", run_and_wait, "sh", directory, program});
    // Detached, so that the window outlives the terminal from which this process was started.
    return spawn(command, POSIX_SPAWN_SETSID);
}

}  // namespace windows
