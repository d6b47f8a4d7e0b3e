/*
 * Plays a window system without a screen. The message loop hands the registered window procedure
 * paint messages and scripted commands, and what the shell shows, asks for or starts in return
 * becomes a line of the transcript. Dialogs and file choices take their answers from the step at
 * the front of the script. A window class must be registered before the loop runs, because the
 * loop calls its procedure.
 */
#include "tests/menu/scripted_system.h"

#include <gtest/gtest.h>

#include <utility>

namespace kur::test {
namespace {

using windows::message_kind;

struct filled_dialog final : windows::dialog {
    std::string text;
    bool ended = false;

    // The item number is ignored, so every field of a dialog reads the same answer.
    std::string item_text(int, std::size_t max_bytes) const override { return text.substr(0, max_bytes); }
    void end() override { ended = true; }
};

}  // namespace

bool scripted_system::register_class(windows::window_class description) {
    class_ = std::move(description);
    return has_display;
}

int scripted_system::run_message_loop() {
    while (!exit_code_) {
        // The flag is cleared before the call, so a procedure that invalidates while painting is
        // painted again.
        if (std::exchange(needs_paint_, false)) {
            class_.procedure({message_kind::paint});
        } else if (!script.empty()) {
            class_.procedure({message_kind::command, script.front().command});
            // The step goes only after its command returns, because next_answer() reads from it
            // meanwhile.
            script.pop_front();
        } else {
            note({"closed"});
            class_.procedure({message_kind::destroy});
            // Throws if the procedure did not post a quit message on destroy.
            return exit_code_.value();
        }
    }
    return *exit_code_;
}

void scripted_system::message_box(std::string_view title, std::string_view text, windows::box_icon icon) {
    switch (icon) {
        case windows::box_icon::none: return note({"hint ", title});
        case windows::box_icon::information: return note({"info ", title});
        case windows::box_icon::stop: return note({"stop ", title, ": ", text});
    }
}

void scripted_system::dialog_box(const windows::dialog_template& layout,
                                 const windows::dialog_procedure& procedure) {
    note({"dialog ", layout.caption});
    const answer typed = next_answer();
    filled_dialog dialog;
    // After Cancel the field still holds a text, which would show up if the procedure used it.
    dialog.text = typed.value_or("UNWANTED");
    EXPECT_TRUE(procedure(dialog, {message_kind::init_dialog}));
    procedure(dialog, {message_kind::command, typed ? windows::id_ok : windows::id_cancel});
    EXPECT_TRUE(dialog.ended);
}

answer scripted_system::get_open_file_name(std::string_view title, windows::file_filter filter) {
    note({"file ", title, " [", filter.description, filter.pattern, "]"});
    return next_answer();
}

std::optional<windows::start_failure> scripted_system::win_exec(std::string_view pif_name) {
    note({"exec ", pif_name});
    return start_result;
}

void scripted_system::win_help(std::string_view help_file) {
    note({"help ", help_file});
}

void scripted_system::note(std::initializer_list<std::string_view> parts) {
    std::string& line = transcript.emplace_back();
    for (const std::string_view part : parts) {
        line += part;
    }
}

answer scripted_system::next_answer() {
    // Both at() calls throw when the script foresees no answer here.
    auto& answers = script.at(0).answers;
    answer next = answers.at(0);
    answers.pop_front();
    return next;
}

}  // namespace kur::test
