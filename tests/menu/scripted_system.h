// A window system whose user follows a script, and which writes down all that it is asked to show.
#pragma once

#include <deque>
#include <vector>

#include "platform/windows/window_system.h"

namespace kur::test {

// A file to choose or a text to type; nothing stands for Cancel.
using answer = std::optional<std::string>;

struct step {
    int command;
    std::deque<answer> answers = {};
};

// Chooses the commands one after the other, and closes the window when they have run out.
class scripted_system final : public windows::window_system {
public:
    std::deque<step> script;
    bool has_display = true;
    bool previous_instance = false;
    std::optional<windows::start_failure> start_result;

    // "info TITLE", "hint TITLE", "stop TITLE: TEXT", "dialog CAPTION", "file TITLE [FILTER]",
    // "exec PIF", "help FILE" and, when the shell was still waiting at the script's end, "closed".
    std::vector<std::string> transcript;

    bool has_previous_instance() const override { return previous_instance; }
    bool register_class(windows::window_class description) override;
    void create_window(std::string_view) override { invalidate(); }
    int run_message_loop() override;
    void post_quit_message(int exit_code) override { exit_code_ = exit_code; }
    void invalidate() override { needs_paint_ = true; }
    void stretch_bitmap(windows::bitmap) override {}
    void message_box(std::string_view title, std::string_view text, windows::box_icon icon) override;
    void dialog_box(const windows::dialog_template& layout,
                    const windows::dialog_procedure& procedure) override;
    answer get_open_file_name(std::string_view title, windows::file_filter filter) override;
    std::optional<windows::start_failure> win_exec(std::string_view pif_name) override;
    void win_help(std::string_view help_file) override;

private:
    void note(std::initializer_list<std::string_view> parts);
    answer next_answer();

    windows::window_class class_;
    bool needs_paint_ = false;
    std::optional<int> exit_code_;
};

}  // namespace kur::test
