/*
 * Turns a dialog template into a Qt dialog and runs it modally. The constructor creates the
 * controls before it sends init_dialog, so the procedure can already read them. From then on
 * button clicks, Escape and the window's close button all pass through press() and reach the
 * procedure as commands. The dialog closes when the procedure answers one of them with end().
 */
#include "platform/windows/qt_dialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "platform/windows/qt_text.h"

namespace windows {
namespace {

class qt_dialog final : public QDialog, public dialog {
public:
    qt_dialog(QWidget& client_area, const dialog_template& layout, const dialog_procedure& procedure)
        : QDialog{&client_area}, procedure_{procedure} {
        setWindowTitle(qt_text(layout.caption));
        const QRect place = in_pixels(layout.place);
        move(client_area.mapToGlobal(place.topLeft()));
        setFixedSize(place.size());
        for (const control& item : layout.controls) {
            QWidget& widget = item.kind == control_kind::edit ? add_edit(item) : add_button(item);
            widget.setGeometry(in_pixels(item.place));
        }
        if (procedure_(*this, {message_kind::init_dialog})) {
            focusNextChild();
        }
    }

    std::string item_text(int id, std::size_t max_bytes) const override {
        // UTF-8 needs at least one byte a character, so the first `max_bytes` characters are
        // enough to start from. Whole characters then go until the text fits: "né" is 3 bytes, so
        // a limit of 2 gives "n". An unknown id throws std::out_of_range.
        auto characters = edits_.at(id).text().toStdU32String().substr(0, max_bytes);
        for (;; characters.pop_back()) {
            if (auto text = QString::fromStdU32String(characters).toStdString(); text.size() <= max_bytes) {
                return text;
            }
        }
    }

    void end() override { accept(); }

private:
    QRect in_pixels(rectangle place) const {
        // Multiplying first keeps the fraction: 10 units at 9 pixels a letter give 90 / 4 = 22,
        // not 2 * 9 = 18.
        const int across = fontMetrics().horizontalAdvance('O');
        const int down = fontMetrics().height();
        return {place.x * across / 4, place.y * down / 8, place.width * across / 4, place.height * down / 8};
    }

    QWidget& add_edit(const control& item) { return edits_.try_emplace(item.id, this).first->second; }

    QWidget& add_button(const control& item) {
        QPushButton& button = buttons_.try_emplace(item.id, qt_text(item.label), this).first->second;
        button.setDefault(item.id == id_ok);
        connect(&button, &QPushButton::clicked, this, [this, id = item.id] { press(id); });
        return button;
    }

    void press(int id) { procedure_(*this, {message_kind::command, id}); }

    // Leaves out QDialog::reject(), which would close the dialog without asking the procedure.
    void reject() override { press(id_cancel); }

    const dialog_procedure& procedure_;
    // The widgets live in map nodes, which do not move, so Qt's pointers to them stay valid. As
    // members they are destroyed before the QDialog base and leave its list of children, which it
    // would otherwise delete again.
    std::map<int, QLineEdit> edits_;
    std::map<int, QPushButton> buttons_;
};

}  // namespace

void run_dialog(QWidget& client_area, const dialog_template& layout, const dialog_procedure& procedure) {
    qt_dialog{client_area, layout, procedure}.exec();
}

}  // namespace windows
