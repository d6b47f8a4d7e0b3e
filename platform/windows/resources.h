// The resources that a program hands to the window system: menus, dialog templates and pictures.
#pragma once

#include <string_view>
#include <vector>

namespace windows {

// In a label, `&` marks the next character as the mnemonic.
struct menu_item {
    std::string_view label;  // empty for a separator
    int command = 0;
};

inline constexpr menu_item separator{};

struct popup {
    std::string_view label;
    std::vector<menu_item> items;
    bool at_right_end = false;  // and so are the popups behind it
};

using menu_bar = std::vector<popup>;

// In dialog units: a quarter of a capital letter's width across, an eighth of a line's height down.
struct rectangle {
    int x;
    int y;
    int width;
    int height;
};

// Enter stands for the first of these controls; Escape and closing the dialog stand for the second.
inline constexpr int id_ok = 1;
inline constexpr int id_cancel = 2;

enum class control_kind { edit, push_button };

struct control {
    control_kind kind;
    int id;
    std::string_view label;
    rectangle place;
};

struct dialog_template {
    std::string_view caption;
    rectangle place;                // within the main window's client area
    std::vector<control> controls;  // in tab order; the first has the focus
};

struct bitmap {
    std::string_view png;  // the bytes of a PNG file
};

}  // namespace windows
