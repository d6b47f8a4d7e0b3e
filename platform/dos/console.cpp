/*
 * Switches the terminal to single keys without echo and puts it back on the way out. The
 * constructor saves the line mode and the earlier signal actions in globals, from which both the
 * handlers and the destructor restore them, so two terminals must not live at once. Without a
 * keyboard no mode is changed and no signal is caught.
 */
#include "platform/dos/console.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace dos {
namespace {

constexpr std::chrono::milliseconds poll_interval{20};
constexpr std::array ending_signals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                                    SIGUSR2, SIGXCPU, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

// Signal handlers can reach nothing but globals.
termios line_mode;
std::array<struct sigaction, NSIG> earlier_actions;

// A background job that touched the terminal would be stopped.
bool owns_terminal() {
    const pid_t foreground = ::tcgetpgrp(STDIN_FILENO);
    // A negative answer means that there is no foreground group to compare with, and does not
    // count against us.
    return foreground < 0 || foreground == ::getpgrp();
}

void set_mode(const termios& mode) {
    if (owns_terminal()) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
}

void enter_key_mode() {
    termios key_mode = line_mode;
    // Signal keys are not switched off, so Ctrl-C still raises SIGINT. With VMIN 1 and VTIME 0 a
    // read waits for one byte, without a time limit.
    key_mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_mode.c_cc[VMIN] = 1;
    key_mode.c_cc[VTIME] = 0;
    set_mode(key_mode);
}

void release_signal(int number) {
    ::sigaction(number, &earlier_actions[static_cast<std::size_t>(number)], nullptr);
}

void on_ending_signal(int number) {
    // The mode comes first, since the process may end at the raise. With the earlier action back
    // in place, the signal then does what it would have done without this handler.
    set_mode(line_mode);
    release_signal(number);
    ::raise(number);
}

void on_suspend(int) {
    // SIGSTOP cannot be caught, so the process stops here, and the SIGTSTP handler stays installed
    // for the next time.
    set_mode(line_mode);
    ::raise(SIGSTOP);
}

void on_continue(int) {
    enter_key_mode();
}

// A signal that the process was told to ignore (as under nohup) stays ignored.
void catch_signal(int number, void (*handler)(int)) {
    auto& earlier = earlier_actions[static_cast<std::size_t>(number)];
    ::sigaction(number, nullptr, &earlier);
    if (earlier.sa_handler != SIG_IGN) {
        struct sigaction action {};
        action.sa_handler = handler;
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace

terminal::terminal()
    : has_keyboard_{::tcgetattr(STDIN_FILENO, &line_mode) == 0 && owns_terminal()},
      has_screen_{::isatty(STDOUT_FILENO) == 1},
      shows_to_file_{::lseek(STDOUT_FILENO, 0, SEEK_CUR) >= 0} {
    if (has_keyboard_) {
        for (const int number : ending_signals) {
            catch_signal(number, on_ending_signal);
        }
        catch_signal(SIGTSTP, on_suspend);
        catch_signal(SIGCONT, on_continue);
        // Comes after the handlers, so that no caught signal can end the process and leave the
        // terminal in key mode.
        enter_key_mode();
    }
}

terminal::~terminal() {
    // The shell's prompt belongs on a line of its own.
    if (has_screen_ && in_mid_line_) {
        show("\n");
    }
    std::fflush(stdout);
    if (has_keyboard_) {
        // SIGCONT is released first, or resuming the process could bring key mode back after the
        // next line. The ending signals stay caught until the mode is restored.
        release_signal(SIGCONT);
        set_mode(line_mode);
        release_signal(SIGTSTP);
        for (const int number : ending_signals) {
            release_signal(number);
        }
    }
}

void terminal::show(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    in_mid_line_ = text.empty() ? in_mid_line_ : text.back() != '\n';
    // Someone who watches wants each progress dot. A pipe is served line by line, and a file in blocks.
    if (has_screen_ || (!shows_to_file_ && text.find('\n') != std::string_view::npos)) {
        std::fflush(stdout);
    }
}

bool terminal::key_waiting() {
    if (!has_keyboard_) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < next_poll_) {
        return false;
    }
    // At most one poll in 20 ms, however often this is asked; a key pressed in between waits for a
    // later call.
    next_poll_ = now + poll_interval;
    pollfd keyboard{STDIN_FILENO, POLLIN, 0};
    // The exact comparison keeps a hangup or an error on the input from counting as a key.
    return ::poll(&keyboard, 1, 0) == 1 && keyboard.revents == POLLIN && owns_terminal();
}

std::optional<char> terminal::read_key() {
    if (!has_keyboard_) {
        return std::nullopt;
    }
    // Shows a prompt without a line end before the wait begins.
    std::fflush(stdout);
    char key = 0;
    ssize_t got = 0;
    do {
        got = ::read(STDIN_FILENO, &key, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1 ? std::optional{key} : std::nullopt;
}

}  // namespace dos
