/*
 * Drives the menu program's `WinMain` from start to end through a `scripted_system`, which hands
 * it commands and answers and keeps a transcript of the boxes, dialogs and program starts. The
 * table `commands` gives the dialogs, the program started and the resulting `kurprep.prs` for each
 * command that starts a program, and several tests walk over it to perform, cancel or spoil every
 * one. The fixture first puts an earlier record into the file, so that a file left alone can be
 * told from one written afresh.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <map>

#include "menu/main_window.h"
#include "menu/resources.h"
#include "tests/menu/scripted_system.h"
#include "tests/support/scratch_directory.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using namespace menu;
using testing::Contains;
using testing::ElementsAre;

using lines = std::vector<std::string>;

const std::string prg = "/apps/PAY/PAY.prg";
const std::string cbl = "/src/PAY.CBL";
const std::string cpy = "/copy/EMP.CPY";
const std::string grp = "/group/TAX.CBL";
const std::string prc = "/apps/PAY/PAY.prc";
const std::string rel = "/apps/PAY/PAY.REL";

// What an earlier command left in the file. Only its last byte may survive.
const std::string earlier_record = std::string(495, 'Y') + '\x7E';

// Spelled out by offset, so that it does not lean on the encoder.
std::string record_with(const std::map<std::size_t, std::string>& texts, std::optional<std::size_t> flag) {
    // 489 bytes of text, six flags and the last byte make up the 496 of the record.
    std::string record = std::string(489, ' ') + std::string(6, '\0') + '\x7E';
    for (const std::size_t offset : {0, 9, 89, 169, 249, 329, 409}) {
        // An unused field still gets its closing NUL, with blanks behind it. Text and NUL replace
        // just as many bytes, so the offsets behind them hold.
        const std::string text = (texts.contains(offset) ? texts.at(offset) : "") + '\0';
        record.replace(offset, text.size(), text);
    }
    if (flag) {
        record[*flag] = 'Y';
    }
    return record;
}

// One command carried through to the start of its program.
struct command_case {
    step chosen;
    // Each answer has its question here, in the same order and at the end of the list; cancelling
    // relies on that when it shortens both together.
    lines questions;
    std::string pif;
    std::string record;
};

const std::string project_question = "file Choose the Project file (.prg) [Project *.prg]";
const std::string directory_question = "file Choose any program in target COBOL directory [All COBOL *.*]";
const std::string copybook_question = "file Choose any copybook in target copy directory [Copybooks *.*]";

// The command is marked by a single `Y` among the bytes 489 to 494, except for the last, which
// sets none. `PAYROLL123` is cut to eight characters, as the field for the name has nine bytes
// with its NUL. The commands for views put their one file into both 329 and 409.
const command_case commands[] = {
    {{id_file_open, {prg, cbl, cpy}},
     {"info Parse a COBOL program", project_question,
      "file Choose the COBOL program to parse [COBOL Files *.*]",
      "file Choose a copybook in target copy directory [Copybooks *.*]"},
     "wkurexp0.pif",
     record_with({{9, prg}, {89, cbl}, {169, cpy}}, 489)},
    {{id_file_open_all, {prg, cbl, cpy}},
     {"info Parse All COBOL Programs Separately", project_question,
      "file Choose any program in target COBOL directory [COBOL Files *.*]", copybook_question},
     "wkurexp0.pif",
     record_with({{9, prg}, {89, cbl}, {169, cpy}}, 490)},
    {{id_file_open_group, {prg, cbl, cpy, grp}},
     {"info Parse All COBOL programs together", project_question,
      "file Choose any program in regular COBOL directory [COBOL Files *.*]",
      "file Choose any copybook in regular copy directory [Copybooks *.*]",
      "file Choose any program in temporary COBOL directory [COBOL Files *.*]"},
     "wkurexp0.pif",
     record_with({{9, prg}, {89, cbl}, {169, cpy}, {249, grp}}, 491)},
    {{id_project_new, {"PAYROLL123", cbl, cpy}},
     {"info Create a Project", "dialog Enter Project Name (1-8 chars)", directory_question,
      copybook_question},
     "wkurPRE0.pif",
     record_with({{0, "PAYROLL1"}, {89, cbl}, {169, cpy}}, 492)},
    {{id_project_open, {prg, cbl, cpy}},
     {"info Open a Project", "file Choose the Project file (.prg) [Project *.prg*]", directory_question,
      copybook_question},
     "wkurPRE0.pif",
     record_with({{9, prg}, {89, cbl}, {169, cpy}}, 493)},
    {{id_view_new, {prc}},
     {"file Choose a COBOL view file to load (.prc) [ *.prc]"},
     "tavload.pif",
     record_with({{329, prc}, {409, prc}}, 494)},
    {{id_view_open, {rel}},
     {"file Choose a COBOL program view file (.rel) [ *.rel]"},
     "tavshow.pif",
     record_with({{329, rel}, {409, rel}}, std::nullopt)},
};

const std::string too_long = "stop Path length error: Paths exceed 51 bytes";
const std::string in_root = "stop Path error: Root directory is not allowed";

struct menu_test : testing::Test {
    // The members are constructed before this body runs, so the file already goes into the scratch
    // directory.
    menu_test() { write_file("kurprep.prs", earlier_record); }

    lines run(std::deque<step> script, int exit_code = 0) {
        // Works on a copy, so that script and transcript start afresh each time while the settings
        // that a test made in `system` hold for every run.
        scripted_system running = system;
        running.script = std::move(script);
        EXPECT_EQ(WinMain(running), exit_code);
        return running.transcript;
    }

    // The box that refuses the command, which must then leave the file alone; empty when it is performed.
    std::string refusal_of(const step& chosen) {
        write_file("kurprep.prs", earlier_record);
        const lines shown = run({chosen});
        // After a refusal the window stays until the script runs out, and the transcript ends with
        // `closed`, right behind the box that refused. A command that is performed ends it with
        // the start of its program instead.
        const bool refused = shown.back() == "closed";
        EXPECT_EQ(read_file("kurprep.prs") == earlier_record, refused);
        return refused ? shown.at(shown.size() - 2) : "";
    }

    scratch_directory scratch;
    scripted_system system;
};

TEST_F(menu_test, each_command_asks_writes_the_record_and_starts_its_program) {
    // The entries are copied, not referenced, because `expected` grows by the two lines of the
    // launch.
    for (auto [chosen, expected, pif, record] : commands) {
        write_file("kurprep.prs", earlier_record);
        expected.insert(expected.end(), {"info Launch Backgound Job", "exec " + pif});
        EXPECT_EQ(run({chosen}), expected);
        EXPECT_EQ(read_file("kurprep.prs"), record) << expected.front();
        EXPECT_TRUE(fs::exists(KUR_SOURCE_DIR "/workdir/" + pif));
    }
}

TEST_F(menu_test, cancelling_any_dialog_abandons_the_command) {
    for (auto [chosen, questions, pif, record] : commands) {
        for (; !chosen.answers.empty(); chosen.answers.pop_back(), questions.pop_back()) {
            // Cancels the last dialog first, then drops it and cancels the one before. No box
            // follows a cancelled dialog, so its own question is the last thing shown before
            // `closed`.
            chosen.answers.back() = std::nullopt;
            EXPECT_EQ(refusal_of(chosen), questions.back());
        }
    }
    // An empty name counts as cancelling.
    EXPECT_EQ(refusal_of({id_project_new, {""}}), "dialog Enter Project Name (1-8 chars)");
}

TEST_F(menu_test, every_path_of_every_command_is_checked) {
    for (const command_case& command : commands) {
        // The first answer for a new project is a name, to which the limits on paths do not apply.
        const std::size_t first_path = command.chosen.command == id_project_new ? 1 : 0;
        for (std::size_t i = first_path; i < command.chosen.answers.size(); ++i) {
            SCOPED_TRACE(command.questions.front() + ", answer " + std::to_string(i));
            step chosen = command.chosen;
            chosen.answers[i] = "/X.CBL";
            EXPECT_EQ(refusal_of(chosen), in_root);
            // With its leading slash the directory has 52 bytes, one more than allowed.
            chosen.answers[i] = "/" + std::string(51, 'd') + "/X.CBL";
            EXPECT_EQ(refusal_of(chosen), too_long);
        }
    }
}

TEST_F(menu_test, path_limits) {
    // The directory may have 51 bytes, a slash and 50 letters. The whole path may have 79, since
    // its field of 80 also holds the NUL: 3 and 76 pass, 3 and 77 do not. The last path breaks
    // both rules and shows that length is checked before the root. A bare file name is refused
    // like one in the root.
    const std::pair<std::string, std::string> cases[] = {
        {"/a/X.CBL", ""},
        {"C:\\A\\X.CBL", ""},
        {"C:\\X.CBL", in_root},
        {"X.CBL", in_root},
        {"/" + std::string(50, 'd') + "/X.CBL", ""},
        {"/a/" + std::string(76, 'n'), ""},
        {"/a/" + std::string(77, 'n'), too_long},
        {"/" + std::string(79, 'n'), too_long},
    };
    for (const auto& [path, refusal] : cases) {
        EXPECT_EQ(refusal_of({id_file_open, {prg, path, cpy}}), refusal) << path;
    }
}

TEST_F(menu_test, a_group_needs_the_extension_of_the_regular_programs) {
    // The extensions must agree exactly, including their case. Only what follows the last dot of
    // the file name counts, so `A.B.CBL` goes with `TAX.CBL`, and the dots in `/src.1` and
    // `/grp.2` leave both programs without an extension.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/src/PAY.CBL", "/grp/PAY.COB", false}, {"/src/PAY.CBL", "/grp/PAY.cbl", false},
        {"/src/PAY.CBL", "/grp/PAY", false},     {"/src.1/PAY", "/grp.2/PAY", true},
        {"/src/A.B.CBL", "/grp/TAX.CBL", true},
    };
    for (const auto& [regular, group, accepted] : cases) {
        const std::string refusal = refusal_of({id_file_open_group, {prg, regular, cpy, group}});
        EXPECT_EQ(refusal.substr(0, refusal.find(':')), accepted ? "" : "stop TAV restriction") << group;
    }
}

TEST_F(menu_test, refused_and_abandoned_commands_leave_no_trace) {
    for (const command_case& command : commands) {
        // The first command is abandoned at its last dialog and the next two are refused for a
        // path. The record must then equal that of the final command alone, with no name, path or
        // flag of theirs in it.
        const lines shown = run({{id_project_new, {"OLD", cbl, std::nullopt}},
                                 {id_file_open_group, {prg, cbl, "/X.CPY", grp}},
                                 {id_view_open, {"/X.REL"}},
                                 command.chosen});
        EXPECT_EQ(shown.back(), "exec " + command.pif);
        EXPECT_EQ(read_file("kurprep.prs"), command.record);
    }
}

TEST_F(menu_test, hints_help_and_exit_write_nothing) {
    // Eight choices leave only six lines, so two of them show nothing, and no program is started.
    EXPECT_THAT(run({{801}, {802}, {803}, {804}, {805}, {900}, {999}, {130}}),
                ElementsAre("hint Project Hints", "hint File Hints", "hint View Hints", "hint Deleting Files",
                            "hint IMS, CICS, DB2", "help tavhelp.hlp"));
    EXPECT_EQ(read_file("kurprep.prs"), earlier_record);
}

TEST_F(menu_test, a_failed_start_is_shown_and_the_shell_ends_with_1) {
    system.start_result = {"TAVLOAD", "No such file or directory"};
    // The box is the last entry: the program ends with 1 instead of waiting for another command.
    EXPECT_EQ(run({{id_view_new, {prc}}}, 1).back(),
              "stop Launch Error: Unable to start TAVLOAD: No such file or directory");
}

TEST_F(menu_test, stops_when_it_cannot_go_to_work) {
    const std::string cannot_open = "stop Internal Error: Unable to open prs file.";
    fs::remove("kurprep.prs");
    EXPECT_THAT(run({}, 1), ElementsAre(cannot_open));

    // A FIFO can be opened but not positioned, which gets past the opening and fails at the next
    // step.
    ASSERT_EQ(::mkfifo("kurprep.prs", 0600), 0);
    EXPECT_THAT(run({}, 1), ElementsAre("stop Read Error: Illegal seek",
                                        "stop Internal Error: Unable to reset prs file."));

    // This takes away the working directory itself. Its failure does not stop the start at once,
    // so the missing file is reported as well.
    fs::remove_all(scratch.path(""));
    EXPECT_THAT(run({}, 1),
                ElementsAre("stop Internal Error: Unable to get current working directory.", cannot_open));

    system.has_display = false;
    // The directory is still gone, yet nothing is shown, so the display is looked at before
    // anything else.
    EXPECT_THAT(run({}, 1), ElementsAre());
}

TEST_F(menu_test, a_second_instance_is_refused) {
    system.previous_instance = true;
    EXPECT_THAT(run({}, 1), ElementsAre(testing::StartsWith("stop TAV Restriction: Unable to launch")));
}

TEST_F(menu_test, a_failed_write_drops_the_command_and_the_next_is_tried_afresh) {
    fs::remove("kurprep.prs");
    // `/dev/full` can be opened, but each write to it fails for lack of space.
    fs::create_symlink("/dev/full", "kurprep.prs");
    // The path error shows that reopening the file has not wiped out the command's paths.
    const lines shown = run({{id_view_new, {prc}}, {id_view_new, {"/X.prc"}}, {id_view_open, {rel}}});
    // One failure each for the first and the third command; the second never gets as far as
    // writing.
    EXPECT_THAT(shown, Contains("stop Write Error: No space left on device").Times(2));
    EXPECT_THAT(shown, Contains(in_root));
    EXPECT_EQ(shown.back(), "closed");
}

}  // namespace
}  // namespace kur::test
