/*
 * Runs a built program as a child process and collects its screen through a pipe. The parameters
 * go into a file first, as the program gets no arguments. The parent reads until the pipe closes
 * and only then waits for the child, so a full pipe cannot block both.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "common/text.h"

namespace kur::test {
namespace {

void set_limit(int resource, std::optional<rlim_t> bytes) {
    // Without a value the child keeps the limit it inherits.
    if (bytes) {
        const rlimit limit{*bytes, *bytes};
        ::setrlimit(resource, &limit);
    }
}

[[noreturn]] void become(const std::string& path, int screen, const child_options& options) {
    ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
    ::dup2(screen, STDOUT_FILENO);
    // Set in the child, so the test's own process stays unlimited; limits outlast the `execl` that
    // follows.
    set_limit(RLIMIT_FSIZE, options.file_size_limit);
    set_limit(RLIMIT_DATA, options.memory_limit);
    ::execl(path.c_str(), path.c_str(), nullptr);
    ::_exit(127);
}

}  // namespace

run_result run_program(const std::string& name, const prep_parms& parms, const child_options& options) {
    write_parameters(parms);
    std::array<int, 2> ends{};
    const pid_t child = ::pipe2(ends.data(), O_CLOEXEC) == 0 ? ::fork() : -1;
    if (child < 0) {
        throw std::runtime_error{"cannot start " + name};
    }
    if (child == 0) {
        become(KUR_PROGRAM_DIR "/" + name, ends[1], options);
    }
    ::close(ends[1]);

    std::string screen;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
        screen.append(buffer.data(), static_cast<std::size_t>(got));
        // Searches everything received so far, since the text may be split between two reads.
        if (options.kill_at && contains(screen, *options.kill_at)) {
            ::kill(child, SIGKILL);
        }
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), screen};
}

}  // namespace kur::test
