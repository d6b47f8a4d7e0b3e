// The window system, as far as a program with one main window needs it.
//
// A window procedure is called from run_message_loop() alone, one message at a time and never from
// within the toolkit, so it may show boxes and dialogs whatever the message. Boxes and dialogs are
// modal and belong to the main window.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/windows/pif.h"
#include "platform/windows/resources.h"

namespace windows {

enum class message_kind {
    command,      // a menu item was chosen, or a dialog's button pressed
    paint,        // the window is new, resized or invalidated; goes before any waiting command
    destroy,      // the user has closed the window
    init_dialog,  // the dialog is about to be shown
};

struct message {
    message_kind kind;
    int id = 0;  // of the menu command or the button
};

struct window_class {
    std::string_view name;
    std::function<void(message)> procedure;
    bitmap icon;
    menu_bar menu;
};

// A running dialog, as its procedure sees it.
class dialog {
public:
    virtual ~dialog() = default;

    // As many whole characters of an edit control's text as fit into `max_bytes`.
    virtual std::string item_text(int id, std::size_t max_bytes) const = 0;
    virtual void end() = 0;
};

// True in answer to init_dialog gives the focus to the first control. Other answers mean nothing.
using dialog_procedure = std::function<bool(dialog&, message)>;

enum class box_icon { none, information, stop };

struct file_filter {
    std::string_view description;
    std::string_view pattern;  // matched without regard to case; "*.*" is every file
};

class window_system {
public:
    virtual ~window_system() = default;

    // Whether the same user was already running the program when this process began.
    virtual bool has_previous_instance() const = 0;

    // Comes before everything below. Fails, with a line on standard error, when there is no display.
    [[nodiscard]] virtual bool register_class(window_class description) = 0;

    // Creates the main window, of the registered class, and shows it.
    virtual void create_window(std::string_view title) = 0;

    // Delivers messages until post_quit_message() is called, and gives its exit code.
    virtual int run_message_loop() = 0;
    virtual void post_quit_message(int exit_code) = 0;

    // Asks for a paint message.
    virtual void invalidate() = 0;

    // Fills the client area with the picture.
    virtual void stretch_bitmap(bitmap picture) = 0;

    // A box with an OK button.
    virtual void message_box(std::string_view title, std::string_view text, box_icon icon) = 0;

    // Returns when the procedure has ended the dialog.
    virtual void dialog_box(const dialog_template& layout, const dialog_procedure& procedure) = 0;

    // The absolute native path of an existing file, or nothing when the user cancels. The current
    // directory does not change.
    virtual std::optional<std::string> get_open_file_name(std::string_view title, file_filter filter) = 0;

    // See start_program().
    [[nodiscard]] virtual std::optional<start_failure> win_exec(std::string_view pif_name) = 0;

    // Shows a help file, which is HTML, from its beginning in a window of its own; or a box that says
    // why it cannot.
    virtual void win_help(std::string_view help_file) = 0;
};

}  // namespace windows
