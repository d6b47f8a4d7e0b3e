/*
 * Starts child processes with their output on a pipe, and uses them to run an X server and to send
 * it keystrokes through xdotool. The display's number is the first line that the server prints, so
 * the server has to be up before DISPLAY can be set. Keys go to whichever window has the focus,
 * which is why typing begins with focus().
 */
#include "tests/menu/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace kur::test {
namespace {

using namespace std::chrono_literals;

// Limits one wait for output or for a window, not the whole life of a process.
constexpr std::chrono::milliseconds patience = 60s;

bool xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    return process{words}.finish() == 0;
}

std::string exactly(const std::string& title) {
    std::string pattern = "^";
    for (const char c : title) {
        // A bracket pair around each character makes signs such as ( and . stand for themselves:
        // "(1" becomes "^[(][1]$".
        pattern += {'[', c, ']'};
    }
    return pattern + '$';
}

}  // namespace

process::process(std::vector<std::string> command) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) {
        arguments[i] = command[i].data();
    }
    std::array<int, 2> ends{};
    // Close-on-exec keeps these ends out of the children; only the copy made for standard output
    // survives the exec.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error{"cannot make a pipe"};
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = ::posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // The parent's writing end is closed by now, or reading would never meet the end of the
    // output.
    pipe_ = ends[0];
    if (error != 0) {
        ::close(pipe_);
        // The destructor does not run for a constructor that throws, so the pipe had to be closed
        // here.
        throw std::runtime_error{"cannot start " + command[0]};
    }
}

process::~process() {
    // finish() sets the id to -1, so a process already waited for is not signalled.
    if (id_ > 0) {
        ::kill(id_, SIGTERM);
        ::waitpid(id_, nullptr, 0);
    }
    ::close(pipe_);
}

std::string process::read_line() {
    while (output_.find('\n') == std::string::npos) {
        if (!read_more()) {
            throw std::runtime_error{"a process ended without a line of output"};
        }
    }
    // The line stays in output_, so a second call gives the same line.
    return output_.substr(0, output_.find('\n'));
}

int process::finish() {
    // Reading comes before waiting, since a child blocked on a full pipe would never end.
    while (read_more()) {
    }
    int status = 0;
    ::waitpid(std::exchange(id_, -1), &status, 0);
    // A process ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool process::read_more() {
    pollfd waiting{pipe_, POLLIN, 0};
    // A closed pipe also makes poll return 1, and read then gives 0.
    if (::poll(&waiting, 1, static_cast<int>(patience.count())) != 1) {
        throw std::runtime_error{"a process hangs; its output: " + output_};
    }
    std::array<char, 4096> block{};
    const auto got = ::read(pipe_, block.data(), block.size());
    output_.append(block.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
    return got > 0;
}

// The server picks a free display and writes its number when it is ready.
virtual_display::virtual_display()
    : server_{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"}},
      display_{"DISPLAY", ":" + server_.read_line()} {}

void virtual_display::focus(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!xdotool({"search", "--onlyvisible", "--name", exactly(title), "windowfocus"})) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error{"no window is titled " + title};
        }
        std::this_thread::sleep_for(20ms);
    }
}

void virtual_display::press(const std::string& title, const std::vector<std::string>& keys) {
    focus(title);
    for (const std::string& key : keys) {
        xdotool({"key", key});
    }
}

void virtual_display::enter(const std::string& title, const std::string& text) {
    focus(title);
    xdotool({"type", text});
    xdotool({"key", "Return"});
}

}  // namespace kur::test
