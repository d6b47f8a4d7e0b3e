// One of the real programs, run in the current directory with a pseudo-terminal for screen and keyboard.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace kur::test {

class pseudo_terminal {
public:
    pseudo_terminal();
    pseudo_terminal(const pseudo_terminal&) = delete;
    pseudo_terminal& operator=(const pseudo_terminal&) = delete;
    // Kills the program if it is still there.
    ~pseudo_terminal();

    void start(const std::string& name);
    void type(std::string_view keys) const;
    void send(int signal) const;

    // What the screen shows from the end of the last call up to and including the text, without CRs.
    // Throws when the text does not come.
    std::string read_through(std::string_view text);

    // Waits until the program ends or is suspended. Gives its exit code, or minus the signal.
    int wait();

    // Whether keys are echoed and handed over by the line, as a shell's user expects.
    bool in_line_mode() const;

private:
    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
};

}  // namespace kur::test
