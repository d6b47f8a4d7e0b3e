/*
 * Carries out the program's window calls with Qt. The order of calls matters: register_class()
 * starts Qt and keeps the window procedure, create_window() builds the frame, and only then may
 * messages, boxes, dialogs and pictures be asked for, since they all go through that frame.
 * run_message_loop() hands the frame's messages to the procedure one by one until
 * post_quit_message() has left an exit code.
 */
#include "platform/windows/desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <array>
#include <cstdio>
#include <utility>

#include "platform/dos/directory.h"
#include "platform/windows/instance_lock.h"
#include "platform/windows/qt_dialog.h"
#include "platform/windows/qt_frame.h"
#include "platform/windows/qt_text.h"

namespace windows {
namespace {

constexpr QSize file_dialog_size{680, 440};
constexpr QSize help_size{700, 620};
constexpr int help_margin = 18;

QMessageBox::Icon qt_icon(box_icon icon) {
    switch (icon) {
        case box_icon::information: return QMessageBox::Information;
        case box_icon::stop: return QMessageBox::Critical;
        case box_icon::none: break;
    }
    return QMessageBox::NoIcon;
}

QString qt_filter(file_filter filter) {
    // Qt takes the patterns from the parentheses. Its "*.*" would demand a period, so "*" stands
    // in to let names without an extension through.
    return qt_text(filter.description) + '(' + qt_text(filter.pattern == "*.*" ? "*" : filter.pattern) + ')';
}

class desktop final : public window_system {
public:
    // The lock is made here, so has_previous_instance() can be asked before Qt is started.
    explicit desktop(std::string_view program) : lock_{program}, words_{std::string{program}} {}

    bool has_previous_instance() const override { return lock_.held_by_another(); }

    bool register_class(window_class description) override {
        class_ = std::move(description);
        // Qt aborts when no platform starts. "minimal", which shows nothing, always does.
        words_[1] = "-platform";
        // An option on the command line overrides the environment variable, so the user's choice
        // is read here and passed on. Without one the list is "xcb;wayland;minimal", tried from
        // left to right.
        words_[2] = qEnvironmentVariable("QT_QPA_PLATFORM", "xcb;wayland").toStdString() + ";minimal";
        arguments_ = {words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
        application_.emplace(argument_count_, arguments_.data());
        if (QApplication::platformName() == "minimal") {
            std::fprintf(stderr, "%s needs a graphical display and cannot open one.\n", words_[0].c_str());
            return false;
        }
        // Only an exit code ends the run; a closed window must not make Qt quit by itself.
        QApplication::setQuitOnLastWindowClosed(false);
        return true;
    }

    void create_window(std::string_view title) override { frame_.emplace(class_, title).show(); }

    int run_message_loop() override {
        // Looked at between messages, so the procedure finishes the message in which it posts the
        // exit code.
        while (!exit_code_) {
            class_.procedure(frame_->next_message());
        }
        return *exit_code_;
    }

    void post_quit_message(int exit_code) override { exit_code_ = exit_code; }
    void invalidate() override { frame_->invalidate(); }
    void stretch_bitmap(bitmap picture) override { frame_->stretch_bitmap(picture); }

    void message_box(std::string_view title, std::string_view text, box_icon icon) override {
        QMessageBox box{qt_icon(icon), qt_text(title), qt_text(text), QMessageBox::Ok, &*frame_};
        // Otherwise Qt guesses the format, and text that looks like HTML would lose characters.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void dialog_box(const dialog_template& layout, const dialog_procedure& procedure) override {
        run_dialog(*frame_->centralWidget(), layout, procedure);
    }

    std::optional<std::string> get_open_file_name(std::string_view title, file_filter filter) override {
        QFileDialog chooser{&*frame_, qt_text(title)};
        // The desktop's own dialog may tell upper from lower case in a filter; Qt's does not.
        chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
        chooser.setFileMode(QFileDialog::ExistingFile);
        chooser.setViewMode(QFileDialog::List);
        chooser.setNameFilter(qt_filter(filter));
        chooser.setDirectory(last_directory_);
        chooser.resize(file_dialog_size);
        if (chooser.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        const QFileInfo chosen{chooser.selectedFiles().constFirst()};
        // Reached only when a file was accepted, so a cancelled dialog leaves the next one
        // starting where this one did.
        last_directory_ = chosen.absolutePath();
        return QFile::encodeName(chosen.absoluteFilePath()).toStdString();
    }

    std::optional<start_failure> win_exec(std::string_view pif_name) override {
        return start_program(pif_name);
    }

    void win_help(std::string_view help_file) override {
        // The help file may have appeared or been renamed since its directory was listed.
        dos::forget_directories();
        QFile file{QFile::decodeName(dos::native_path(help_file).c_str())};
        if (!file.open(QIODevice::ReadOnly)) {
            const auto reason = file.errorString().toStdString();
            message_box("Help", "Unable to open " + std::string{help_file} + ": " + reason, box_icon::stop);
            return;
        }
        // Destroys the browser of an earlier call, so there is at most one help window. A file
        // that cannot be opened returns before this and leaves the old window alone.
        QTextBrowser& help = help_.emplace();
        help.document()->setDocumentMargin(help_margin);
        help.setHtml(QString::fromUtf8(file.readAll()));
        // The title comes from the HTML, so it can be read only after setHtml().
        help.setWindowTitle(help.documentTitle());
        help.resize(help_size);
        help.show();
    }

private:
    instance_lock lock_;
    // QApplication keeps pointers into its command line.
    std::array<std::string, 3> words_;
    std::array<char*, 4> arguments_{};
    // QApplication holds this by reference and may lower it as it removes options it knows. The
    // closing null pointer is not counted.
    int argument_count_ = 3;
    // Members are destroyed from the last to the first, so the help window and the frame go before
    // the application they need, and its command line outlives it.
    std::optional<QApplication> application_;
    window_class class_;
    std::optional<qt_frame> frame_;
    std::optional<QTextBrowser> help_;
    QString last_directory_ = QDir::currentPath();
    std::optional<int> exit_code_;
};

}  // namespace

std::unique_ptr<window_system> open_desktop(std::string_view program) {
    return std::make_unique<desktop>(program);
}

}  // namespace windows
