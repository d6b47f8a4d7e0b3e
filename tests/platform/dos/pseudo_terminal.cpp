/*
 * Runs a program behind a pseudo-terminal, so that a test can type to it, signal it and read its
 * screen. The constructor opens both ends, start() forks a child that takes the slave end as its
 * terminal, and the parent talks to it through the master end. In the parent child_ is above zero
 * only while there is a child to signal or to wait for.
 */
#include "tests/platform/dos/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <stdexcept>

namespace kur::test {
namespace {

// Only a test that fails waits this long.
constexpr int patience_ms = 60'000;

// Whoever started the tests may have had signals ignored, and none of them should leave a core file.
void take_signals_as_usual() {
    // A signal that is ignored stays ignored across exec, so this has to happen before execl().
    // SIGKILL and SIGSTOP refuse the change, which does no harm.
    for (int number = 1; number < NSIG; ++number) {
        ::signal(number, SIG_DFL);
    }
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
}

}  // namespace

pseudo_terminal::pseudo_terminal() {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
        throw std::runtime_error{"cannot open a pseudo-terminal"};
    }
}

pseudo_terminal::~pseudo_terminal() {
    if (child_ > 0) {
        send(SIGKILL);
        wait();
    }
    ::close(slave_);
    ::close(master_);
}

void pseudo_terminal::start(const std::string& name) {
    const std::string path = KUR_PROGRAM_DIR "/" + name;
    child_ = ::fork();
    if (child_ < 0) {
        throw std::runtime_error{"cannot start " + name};
    }
    if (child_ == 0) {
        take_signals_as_usual();
        ::close(master_);
        ::login_tty(slave_);
        ::execl(path.c_str(), path.c_str(), nullptr);
        ::_exit(127);
    }
}

void pseudo_terminal::type(std::string_view keys) const {
    if (::write(master_, keys.data(), keys.size()) != std::ssize(keys)) {
        throw std::runtime_error{"cannot type"};
    }
}

void pseudo_terminal::send(int signal) const {
    // With -1 for the process, kill() would signal everything that this user may signal.
    if (child_ > 0) {
        ::kill(child_, signal);
    }
}

std::string pseudo_terminal::read_through(std::string_view text) {
    std::string shown;
    // Takes one character at a time, so that what follows the text is left for the next call.
    while (!shown.ends_with(text)) {
        pollfd screen{master_, POLLIN, 0};
        char c = 0;
        if (::poll(&screen, 1, patience_ms) != 1 || ::read(master_, &c, 1) != 1) {
            throw std::runtime_error{"waited for \"" + std::string{text} + "\" and saw \"" + shown + '"'};
        }
        if (c != '\r') {
            shown += c;
        }
    }
    return shown;
}

int pseudo_terminal::wait() {
    int status = 0;
    ::waitpid(child_, &status, WUNTRACED);
    // A suspended child keeps its place in child_, so that it can be continued and waited for
    // again.
    if (WIFSTOPPED(status)) {
        return -WSTOPSIG(status);
    }
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool pseudo_terminal::in_line_mode() const {
    termios mode{};
    ::tcgetattr(slave_, &mode);
    return (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

}  // namespace kur::test
