// The screen and the keyboard of a text-mode program.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace dos {

class console {
public:
    virtual ~console() = default;

    virtual void show(std::string_view text) = 0;

    // Cheap enough to ask before every source line.
    virtual bool key_waiting() = 0;

    // Waits for a key and does not echo it. Gives nothing, at once, when there is no keyboard.
    virtual std::optional<char> read_key() = 0;
};

// Standard output and standard input. While it lives, a terminal hands over keys without Enter and
// without echo; the terminal is restored by the destructor and by any signal that ends or suspends
// the process. When standard input is no terminal, there is no keyboard.
class terminal final : public console {
public:
    terminal();
    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;
    ~terminal() override;

    void show(std::string_view text) override;
    bool key_waiting() override;
    std::optional<char> read_key() override;

private:
    bool has_keyboard_ = false;
    bool has_screen_ = false;
    bool shows_to_file_ = false;
    bool in_mid_line_ = false;
    std::chrono::steady_clock::time_point next_poll_;
};

}  // namespace dos
