/*
 * Turns Qt's events into messages that the caller fetches one at a time. Menu choices and closing
 * the window go into a queue, while resizing or invalidating only sets a flag. Either also quits
 * the event loop in which next_message() waits, and that function then returns the paint or the
 * oldest queued message.
 */
#include "platform/windows/qt_frame.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <utility>

#include "platform/windows/qt_text.h"

namespace windows {
namespace {

constexpr QSize default_client_size{720, 450};

// Under this style a separator in the menu bar pushes what follows it to the right end.
class menu_bar_style final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPixmap load(bitmap picture) {
    return QPixmap::fromImage(QImage::fromData(QByteArrayView{picture.png.data(), std::ssize(picture.png)}));
}

}  // namespace

qt_frame::qt_frame(const window_class& description, std::string_view title) {
    QApplication::setStyle(new menu_bar_style);  // the application owns its style
    QApplication::setWindowIcon(load(description.icon));
    setWindowRole(qt_text(description.name));
    setWindowTitle(qt_text(title));

    for (const auto& [label, items, at_right_end] : description.menu) {
        if (at_right_end) {
            menuBar()->addSeparator();
        }
        QMenu& menu = *menuBar()->addMenu(qt_text(label));
        for (const menu_item& item : items) {
            if (item.label.empty()) {
                menu.addSeparator();
            } else {
                menu.addAction(qt_text(item.label), this, [this, id = item.command] {
                    post({message_kind::command, id});
                });
            }
        }
    }

    client_area_.setScaledContents(true);
    // Otherwise the picture's own size would keep the user from making the window smaller.
    client_area_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(&client_area_);
    // The menu bar takes its height from the window, so it is added to leave the client area 720
    // by 450.
    resize(default_client_size + QSize{0, menuBar()->sizeHint().height()});
}

message qt_frame::next_message() {
    // The state is tested before each wait because quit() has no effect on a loop that is not
    // running. A message posted while a box was open would otherwise lie there until the next
    // event.
    while (!needs_paint_ && posted_.empty()) {
        waiting_.exec();
    }
    // Clearing the flag here merges repeated requests: three resizes before the next call give one
    // paint message.
    if (std::exchange(needs_paint_, false)) {
        return {message_kind::paint};
    }
    const message next = posted_.front();
    posted_.pop_front();
    return next;
}

void qt_frame::invalidate() {
    needs_paint_ = true;
    waiting_.quit();
}

// The label keeps the picture, so an uncovered window is redrawn even while a box is shown.
void qt_frame::stretch_bitmap(bitmap picture) {
    client_area_.setPixmap(load(picture));
}

void qt_frame::post(message posted) {
    posted_.push_back(posted);
    waiting_.quit();
}

void qt_frame::closeEvent(QCloseEvent*) {
    // The event stays accepted, so Qt hides the window at once, while the destroy message waits
    // behind the commands already queued.
    post({message_kind::destroy});
}

void qt_frame::resizeEvent(QResizeEvent*) {
    invalidate();
}

}  // namespace windows
