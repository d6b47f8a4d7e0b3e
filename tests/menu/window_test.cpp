// The real WTAVMENU, driven from the keyboard.
#include <gmock/gmock.h>

#include "tests/menu/virtual_display.h"
#include "tests/support/workspace.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;

// focus() matches titles whole, so these must equal the shown ones to the letter.
const std::string main_window = "TAV Main Menu";
const std::string name_dialog = "Enter Project Name (1-8 chars)";

struct window_test : testing::Test {
    window_test() {
        // Qt's look for a session bus leaves a buffer behind in this library.
        write_file("leaks", "leak:libdbus-1.so\n");
        // Links, so that a test can take a program away without touching the built one.
        for (const char* program : {"kurprep", "kurexp"}) {
            fs::create_symlink(fs::path{KUR_PROGRAM_DIR} / program, program);
        }
    }

    // With no terminal emulator on its path, the programs that the menu starts share its output.
    process start_menu() const {
        // Has to end in a slash, because "leaks" is appended to it directly below.
        const std::string home = scratch.path("");
        // env itself is still found on the test's own path; the narrowed one holds for the menu
        // and what it starts.
        return process{{"env", "PATH=" + home, "HOME=" + home, "XDG_CONFIG_HOME=" + home,
                        "XDG_RUNTIME_DIR=" + home, "QT_QPA_PLATFORM=xcb",
                        "DBUS_SESSION_BUS_ADDRESS=disabled:", "LSAN_OPTIONS=suppressions=" + home + "leaks",
                        KUR_PROGRAM_DIR "/WTAVMENU"}};
    }

    // Answers the dialogs that follow once a project is named or opened, in the order in which
    // they appear. It returns after the last key, so callers still have to wait for the launched
    // work with finish().
    void choose_sources_and_launch() {
        user.enter("Choose any program in target COBOL directory", scratch.path("src/PAYROLL.CBL"));
        user.enter("Choose any copybook in target copy directory", scratch.path("cpy/WAGES.CPY"));
        user.press("Launch Backgound Job", {"Return"});
    }

    workspace scratch;
    virtual_display user;
};

TEST_F(window_test, project_new_and_file_open_all_lead_to_the_view_files) {
    scratch.add_program("PAYROLL", R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
    COPY WAGES.
PROCEDURE DIVISION.
PAY-OUT.
    MOVE GROSS-PAY TO NET-PAY.
    STOP RUN.
)");
    scratch.add_copybook("WAGES", "01  GROSS-PAY PIC 9(5).\n01  NET-PAY PIC 9(5).\n");

    process first = start_menu();
    user.press(main_window, {"alt+p", "n"});
    user.press("Create a Project", {"Return"});
    // Ten characters are typed, and the project is expected under the first eight, SALARIES.
    user.enter(name_dialog, "SALARIES99");
    choose_sources_and_launch();
    // finish() waits for the started programs too, since they share the output, so their files can
    // be checked next.
    ASSERT_EQ(first.finish(), 0);
    // The second half opens this project file, so there is no point in going on without it.
    ASSERT_TRUE(fs::exists("SALARIES/SALARIES.prg")) << first.output();

    process second = start_menu();
    user.press(main_window, {"alt+f", "a"});
    user.press("Parse All COBOL Programs Separately", {"Return"});
    user.enter("Choose the Project file (.prg)", "SALARIES/SALARIES.prg");
    choose_sources_and_launch();
    ASSERT_EQ(second.finish(), 0);
    ASSERT_THAT(second.output(), HasSubstr("EXPANDER -- FINISHED"));
    EXPECT_THAT(read_relations("SALARIES/PAYROLL"), Contains(Field(&relation::code, " M")));
    EXPECT_THAT(read_file("SALARIES/PAYROLL.exp"), HasSubstr("01  GROSS-PAY"));

    // The script that a hint tells of repeats the parse, from whatever directory it is called.
    fs::remove("SALARIES/PAYROLL.dat");
    // From here on relative paths start in src, hence the "../" below.
    fs::current_path("src");
    EXPECT_EQ(process{{"../wkurexp0"}}.finish(), 0);
    EXPECT_TRUE(fs::exists("../SALARIES/PAYROLL.dat"));
}

TEST_F(window_test, ends_with_1_when_the_program_of_the_command_is_missing) {
    scratch.add_program("PAYROLL", "PROCEDURE DIVISION.\n    STOP RUN.\n");
    scratch.add_copybook("WAGES", "01  GROSS-PAY PIC 9(5).\n");
    // The menu's path holds nothing but the workspace, so without this link kurprep cannot be
    // found.
    fs::remove("kurprep");

    process menu = start_menu();
    user.press(main_window, {"alt+p", "n"});
    user.press("Create a Project", {"Return"});
    user.enter(name_dialog, "SALARIES");
    choose_sources_and_launch();
    user.press("Launch Error", {"Return"});
    EXPECT_EQ(menu.finish(), 1);
}

TEST_F(window_test, waits_through_help_a_cancelled_dialog_and_a_second_instance) {
    process first = start_menu();
    user.press(main_window, {"alt+h", "Return"});
    // Waits for the help window and leaves it open, so the main window has to take its next
    // command beside it.
    user.focus("TAV Help");

    user.press(main_window, {"alt+p", "n"});
    user.press("Create a Project", {"Return"});
    // A text is typed before Escape, so the dialog is cancelled with its field filled.
    user.press(name_dialog, {"x", "Escape"});

    // The first menu is still running, which is what makes this one refuse and end with 1.
    process second = start_menu();
    user.press("TAV Restriction", {"Return"});
    EXPECT_EQ(second.finish(), 1);

    // Shows that the first menu still takes commands after all this.
    user.press(main_window, {"alt+f", "x"});
    EXPECT_EQ(first.finish(), 0);
}

}  // namespace
}  // namespace kur::test
