// The main window: a menu bar over a stretched picture. It only notes what the user does; the
// messages are taken out with next_message(), when the toolkit is no longer on the stack.
#pragma once

#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <deque>

#include "platform/windows/window_system.h"

namespace windows {

class qt_frame final : public QMainWindow {
public:
    qt_frame(const window_class& description, std::string_view title);

    // Waits for one.
    message next_message();

    void invalidate();
    void stretch_bitmap(bitmap picture);

private:
    void post(message posted);
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QLabel client_area_;
    QEventLoop waiting_;
    std::deque<message> posted_;
    bool needs_paint_ = true;
};

}  // namespace windows
