/*
 * Runs the parser over whole projects and checks its exit code, its screen and the files it
 * leaves. The fixture builds two main programs and the SUB that both call, and prepares the
 * project once. A test then picks a task (one program, all programs or a group), often after
 * changing files, and hands it to run_kurexp; runs that must fail mostly go through expect_stop.
 * Relative paths such as PAY/A.dat count from the workspace, so a test that changes the working
 * directory has to use work.path() afterwards.
 */
#include "common/run_parameters.h"
#include "tests/parser/view_text.h"
#include "tests/support/scripted_console.h"

namespace kur::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const std::string finished = "\nKUR  SOURCE  CODE  EXPANDER -- FINISHED\n";
const std::string terminated = "KUR  SOURCE  CODE  EXPANDER -- TERMINATED EARLY\n";
const std::string group = "grp/GROUP/PAY";

// A new fixture object, and with it a new workspace, is made for each test, so files that one test
// removes or edits are whole again in the next.
class expander_test : public testing::Test {
protected:
    // Two main programs, which the directory lists in the opposite order to the project file.
    expander_test() {
        for (const auto& [name, DD_name] : {std::pair{"A", "DD1"}, {"A#1", "DD2"}}) {
            work.add_program(name, format(R"(
ENVIRONMENT DIVISION.
    SELECT F ASSIGN TO %s.
PROCEDURE DIVISION.
    CALL 'SUB'.)",
                                          DD_name));
        }
        // The level 50 entry gives the message "DATA0008 50 BAD". As it stands in SUB alone, later
        // tests can tell by it that the CALL was followed, and how many times SUB was read.
        work.add_program("SUB", R"(
DATA DIVISION.
    EXEC SQL CREATE SYNONYM S FOR T END-EXEC.
50 BAD.
PROCEDURE DIVISION.)");
        // The project files are made here, before a test begins. What a test changes afterwards
        // reaches the parser without being prepared again.
        run_kurprep(work.new_project());
    }

    // Copies from src, so it works only for the programs made above and before src/ loses the file
    // or the working directory changes.
    static void add_member(const std::string& program) {
        write_file("grp/" + program + ".CBL", read_file("src/" + program + ".CBL"));
    }

    // Besides the exit code, the text must be the very end of the screen and the closing line of a
    // good run must be missing. The expected text is added to an exit code failure to show which
    // call it was.
    static void expect_stop(const prep_parms& parms, int exit_code, const std::string& last_text) {
        const run_result result = run_kurexp(parms);
        EXPECT_EQ(result.exit_code, exit_code) << last_text;
        EXPECT_THAT(result.screen, EndsWith(last_text));
        EXPECT_THAT(result.screen, Not(HasSubstr(finished)));
    }

    const workspace work;
};

TEST_F(expander_test, analyses_one_program_and_leaves_a_restart_file_alone) {
    // The test looks only at whether this file is still there after the run, not at its contents.
    write_file("PAY/PAY.rs2", "A#1");
    // The name is given in lower case; the view files carry it in upper case.
    const run_result result = run_kurexp(work.parse_one("a#1"));
    EXPECT_EQ(result.exit_code, 0);
    scripted_console banner;
    // The banner is taken from the code that shows it. The run must show it twice, at the start
    // and behind the closing line.
    show_banner(banner);
    EXPECT_THAT(result.screen, testing::StartsWith(banner.screen));
    EXPECT_THAT(result.screen, EndsWith(finished + banner.screen));

    EXPECT_THAT(names_in("PAY"), testing::IsSupersetOf({"A#1.dat", "A#1.dte", "A#1.exp", "A#1.hih", "A#1.kur",
                                                        "A#1.prc", "PAY.rs2"}));
    EXPECT_FALSE(std::filesystem::exists("PAY/A.dat"));
}

TEST_F(expander_test, gives_each_of_all_programs_what_it_gets_alone) {
    // The first line of the log is left out of the comparison. A log without a line break makes
    // substr() throw, which fails the test.
    const auto view = [] {
        const std::string log = read_file("PAY/A#1.kur");
        return lines{read_file("PAY/A#1.dat"), read_file("PAY/A#1.prc"), read_file("PAY/A#1.exp"),
                     read_file("PAY/A#1.hih"), log.substr(log.find('\n'))};
    };
    EXPECT_EQ(run_kurexp(work.parse_all()).exit_code, 0);
    // SUB appears twice: first for the CALL, then for the program itself, behind the S and T of
    // its synonym. Being only called, it gets no view files of its own.
    EXPECT_EQ(element_names("PAY/A"), (lines{"DD1", "F", "A", "SUB", "S", "T", "SUB"}));
    EXPECT_FALSE(std::filesystem::exists("PAY/SUB.dat"));
    EXPECT_FALSE(std::filesystem::exists("PAY/PAY.rs2"));
    EXPECT_EQ(temporary_directories(), lines{});

    // Taken before the second run, which writes the same files again.
    const lines among_all = view();
    run_kurexp(work.parse_one("A#1"));
    EXPECT_EQ(among_all, view());
}

TEST_F(expander_test, numbers_a_group_through_and_reads_its_members_from_their_own_directory) {
    add_member("A");
    add_member("A#1");
    // With its source gone, A can only have come from grp. NOTES.TXT must not count as a member.
    std::filesystem::remove("src/A.CBL");
    write_file("grp/NOTES.TXT", "");
    EXPECT_EQ(run_kurexp(work.parse_group()).exit_code, 0);

    lines programs;
    for (const element& item : read_elements(group)) {
        if (item.type == 'E') {
            programs.push_back(format("%d %s of %s, line %d", item.number, item.name.c_str(),
                                      item.program.c_str(), item.line));
        }
    }
    // Each member adds seven elements: DD name, file, program, CALL, S, T and SUB. A#1 is thus
    // number 3 and its SUB 7; A starts at 8, is itself 8 + 2 = 10, and its SUB is 14. The line
    // numbers run on as well.
    EXPECT_EQ(programs, (lines{"3 A#1 of A#1, line 5", "7 SUB of A#1, line 13", "10 A of A, line 19",
                               "14 SUB of A, line 27"}));
    // Twice, because SUB is read again for each member.
    EXPECT_EQ(read_messages(group), (lines{"DATA0008 50 BAD", "DATA0008 50 BAD"}));
    EXPECT_EQ(names_in("grp/GROUP"),
              (lines{"PAY.dat", "PAY.dte", "PAY.exp", "PAY.hih", "PAY.kur", "PAY.prc"}));
}

TEST_F(expander_test, ends_after_the_first_program_when_one_is_asked_for_as_well) {
    prep_parms parms = work.parse_all();
    // Both tasks are set. The run ends after A, the first program in the project file.
    parms.parse_one = true;
    EXPECT_EQ(run_kurexp(parms).exit_code, 0);
    EXPECT_TRUE(std::filesystem::exists("PAY/A.dat"));
    EXPECT_FALSE(std::filesystem::exists("PAY/A#1.dat"));
}

TEST_F(expander_test, takes_a_project_file_that_was_edited_by_hand) {
    // Tabs, lower case, a carriage return, a repeated program and a remark must all be coped with.
    // The list gives A the DD name dd2 while its source says DD1, hence DATA0006; for A#1 the two
    // agree apart from case. GONE has no source, which is noted in its own log, and the run goes
    // on to A#1.
    write_file("PAY/PAY.prg", "\t a\r\nA TOO-LONG9\nA\tdd2\nGONE\nA#1 dd2 PAY.MASTER remark");
    EXPECT_EQ(run_kurexp(work.parse_all()).exit_code, 0);
    EXPECT_EQ(read_messages("PAY/A"),
              (lines{"DATA0048", "DATA0006 SELECT F ASSIGN TO DD1", "DATA0008 50 BAD"}));
    EXPECT_EQ(read_messages("PAY/GONE"), lines{"FILE0001 GONE.CBL"});
    EXPECT_EQ(read_messages("PAY/A#1"), lines{"DATA0008 50 BAD"});
}

TEST_F(expander_test, stops_without_a_task_or_a_main_program) {
    expect_stop(work.new_project(), 1, "No task for parser");
    // SUB has a source file, but it is only called and so is not listed as a main program.
    expect_stop(work.parse_one("sub"), 1, terminated + "SUB not in project file");

    prep_parms parms = work.parse_all();
    parms.copybook = parms.COBOL_program;
    expect_stop(parms, 1, "Can't have source code and copybooks in same directory. \n");
}

TEST_F(expander_test, refuses_a_working_directory_that_the_restart_record_cannot_hold) {
    add_member("A");
    // With "/kurNNNNN/" that makes 81 characters.
    std::filesystem::current_path(work.make_directory_of_length(71));
    for (const prep_parms& parms : {work.parse_all(), work.parse_group()}) {
        SCOPED_TRACE(parms.parse_all ? "all programs" : "group");
        // Written before the snapshot, so that the snapshot already contains the parameters. The
        // refused run must then leave the tree just as it was.
        write_parameters(parms);
        const auto before = tree_of(work.path(""));
        expect_stop(parms, 1, "Unable to get current working directory \n");
        EXPECT_EQ(tree_of(work.path("")), before);
    }

    // One program needs no restart record.
    std::filesystem::copy_file(work.path("kurxmsgs.dat"), "kurxmsgs.dat");
    EXPECT_EQ(run_kurexp(work.parse_one("A")).exit_code, 0);
    EXPECT_EQ(read_messages(work.path("PAY/A")), lines{"DATA0008 50 BAD"});
}

TEST_F(expander_test, stops_without_usable_project_files) {
    // A name of nine characters is refused here, where it stands first in the record. In the
    // second field, as in the test above that edits the list by hand, it does not stop the run.
    write_file("PAY/PAY.prg", "TOO-LONG9\nA\n");
    EXPECT_THAT(run_kurexp(work.parse_one("A")).screen,
                HasSubstr("INVALID PROJECT (*.PRG) RECORDFILES CLOSED"));
    write_file("PAY/PAY.prg", "");
    expect_stop(work.parse_all(), 1, terminated);

    // The files stay removed from one pass to the next. In the first pass the list is empty but
    // present, and the missing .eps is reported; in the second both are missing and the .prg is
    // named.
    for (const std::string file : {"PAY/PAY.eps", "PAY/PAY.prg"}) {
        std::filesystem::remove(file);
        expect_stop(work.parse_all(), 255,
                    "\nERROR OPENING FILE\nThe parser requires these two files: \n\t[your project].prg"
                    "\n\t[your project].eps\nThese files must be in the project directory. "
                    "\nChoose Project.New to get these files.\n path: " +
                        work.path(file) + "\n DOS message: No such file or directory\n");
    }
}

TEST_F(expander_test, stops_at_a_view_file_that_cannot_be_created) {
    // A directory in the place of a file makes opening it for writing fail. Without its log the
    // parser can only use the screen and ends with 255; when another view file fails, the log
    // takes the message and the exit code is 1.
    std::filesystem::create_directory("PAY/A.kur");
    expect_stop(work.parse_one("A"), 255,
                "\nError opening " + work.path("PAY/A.kur") + "\nDOS error message: Is a directory\n");

    std::filesystem::create_directory("PAY/A#1.prc");
    expect_stop(work.parse_one("A#1"), 1, terminated);
    EXPECT_EQ(read_messages("PAY/A#1"), lines{"FILE0002 A#1.prc"});
}

TEST_F(expander_test, stops_at_a_group_that_is_empty_or_has_a_stranger) {
    std::filesystem::create_directory("grp");
    EXPECT_THAT(run_kurexp(work.parse_group()).screen,
                HasSubstr("\nUnable to find first  " + work.path("grp/*.CBL") + "  member.\n"));

    add_member("SUB");
    expect_stop(work.parse_group(), 1, terminated + "SUB not in project file");

    add_member("A");
    // A plain file named GROUP stands where the directory for the group's views has to go.
    write_file("grp/GROUP", "");
    EXPECT_THAT(run_kurexp(work.parse_group()).screen,
                HasSubstr("Unable to create GROUP directory for " + work.path("grp/GROUP") + "FILES CLOSED"));

    std::filesystem::remove("grp/GROUP");
    // A now comes before SUB. The run still ends early at SUB, but what was written for A can be
    // read: its third element, behind DD1 and F, is A itself.
    expect_stop(work.parse_group(), 1, terminated);
    EXPECT_EQ(element_names(group).at(2), "A");
}

}  // namespace
}  // namespace kur::test
