/*
 * Breaks off preprocessor runs and checks that the next run finishes the same project. A run is
 * ended at a counted moment, by typed keys, by a signal or by an obstacle. What it leaves is the
 * record `PAY.rs1` and the outputs in the project directory, and the work files in a `kur`
 * directory; the next run in the same working directory picks these up. Tests that compare take a
 * copy of an undisturbed project first, since it cannot be had after the break.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/prep/project.h"
#include "tests/support/child_process.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Ends the process, with no buffer written, at the given moment. Each text that is shown and each look at
// the keyboard is a moment, so there is one before every source line and several within every sort.
struct dying_console : scripted_console {
    void show(std::string_view) override { pass_moment(); }

    // Reports no key, so the run goes on as if nobody were there.
    bool key_waiting() override {
        pass_moment();
        return false;
    }

    void pass_moment() {
        // The count is raised before it is compared, so the first moment is 1. With `last_moment`
        // left at 0 nothing matches, and the console only counts.
        if (++moments == last_moment) {
            // Runs no destructors and flushes no streams, so only what had already been written
            // out is left for the next run.
            std::_Exit(died);
        }
    }

    // Differs from 0, 1 and 255, with which runs end in these tests, so a run that ended by itself
    // is not mistaken for a death.
    static constexpr int died = 9;
    int moments = 0;
    int last_moment = 0;
};

void die_at(int moment, const workspace& work) {
    dying_console console;
    console.last_moment = moment;
    // The statement runs in a child process, so the exit does not end the test. The files that the
    // child wrote stay in the working directory, where the next run finds them.
    EXPECT_EXIT(run_on(console, work), ExitedWithCode(dying_console::died), "");
}

// Stops a run behind its first pass, and gives its temporary directory.
std::string quit_while_tracing(const workspace& work) {
    scripted_console console;
    // The keys are held back until the second pass shows its title; by then the first pass has
    // read all programs and its outputs are complete.
    console.keys_after = "TRACING ENTRY POINTS";
    console.keys = "?y";
    EXPECT_EQ(run_on(console, work), 255);
    // The `kur` directory sorts first. The path ends with a separator because callers append file
    // names to it.
    return work.path(temporary_directories().at(0) + '/');
}

void start_afresh() {
    // Both places must be emptied: a record left in `PAY` would make the next run resume, and an
    // old directory would be mistaken for that of the next run.
    fs::remove_all("PAY");
    for (const std::string& directory : temporary_directories()) {
        fs::remove_all(directory);
    }
}

std::string little_endian(std::size_t number) {
    // Holds numbers below 65,536 only, as the upper two bytes are fixed at zero. For example, 300
    // gives the bytes 2C 01 00 00.
    return {static_cast<char>(number), static_cast<char>(number >> 8), '\0', '\0'};
}

TEST(prep_restart, a_run_that_dies_anywhere_is_resumed_to_the_same_project) {
    const workspace work;
    add_application(work);
    // This console never dies. Its run provides both the expected project and the number of
    // moments that the loop below can choose from.
    dying_console counting;
    ASSERT_EQ(run_on(counting, work), 0);
    const auto undisturbed = project_files();

    for (int moment = 1; moment <= counting.moments; moment += 3) {
        SCOPED_TRACE(moment);
        start_afresh();
        die_at(moment, work);
        // Must be asked before the next run, which deletes the record when it finishes.
        const bool resumes = fs::exists("PAY/PAY.rs1");
        // The total covers both runs together: lines read before the death are neither lost nor
        // counted twice.
        ASSERT_THAT(make_project(work), HasSubstr("total lines of source code = 45\n"));
        ASSERT_EQ(project_files(), undisturbed);
        // Without a record the next run cannot know the directory of the dead one, so a `kur`
        // directory may remain. With a record it goes on there and removes it; only directories of
        // sorts may be left.
        if (resumes) {
            ASSERT_THAT(temporary_directories(), Each(StartsWith("srt")));
        }
    }
}

TEST(prep_restart, the_real_program_is_resumed_after_a_kill_in_each_phase) {
    const workspace work;
    add_application(work);
    std::string long_body = "PROCEDURE DIVISION.\n";
    // The signal lands some time after the text was seen, so the passes need enough work to be
    // still under way by then.
    for (int line = 0; line < 5'000; ++line) {
        long_body += "    CALL 'TAXCALC'.\n";
    }
    work.add_program("LONG", long_body);
    make_project(work);
    const auto undisturbed = project_files();

    for (const char* text : {"LONG     - ", "TRACING ENTRY POINTS", "Part 1 of 2", "pdifile.pdi Total"}) {
        SCOPED_TRACE(text);
        start_afresh();
        // The result is not checked, because the program may finish before the signal reaches it.
        run_program("kurprep", work.new_project(), {.kill_at = text});
        EXPECT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
        EXPECT_EQ(project_files(), undisturbed);
    }
}

TEST(prep_restart, removes_the_directory_of_the_sort_that_was_killed) {
    const workspace work;
    add_application(work);
    die_at(20, work);
    // Drops "kur" and keeps the digits, which the sort directory of the same run shares. That is
    // how the next run can tell it from `srt99999`, which must survive.
    const std::string number = temporary_directories().at(0).substr(3);
    write_file("srt" + number + "/sortwork.sw1", "");
    write_file("srt99999/sortwork.sw1", "of another run");

    const run_result result = run_kurprep(work.new_project());
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_FALSE(std::filesystem::exists("srt" + number));
    EXPECT_TRUE(std::filesystem::exists("srt99999/sortwork.sw1"));
}

TEST(prep_restart, refuses_a_record_that_was_cut_short_and_reads_the_first_of_a_longer_file) {
    const workspace work;
    add_application(work);
    make_project(work);
    const auto undisturbed = project_files();
    quit_while_tracing(work);
    const std::string record = read_file("PAY/PAY.rs1");
    // One byte, a cut inside the directory name and a single missing byte at the end are all
    // refused.
    for (const std::size_t size : {std::size_t{1}, std::size_t{30}, record.size() - 1}) {
        SCOPED_TRACE(size);
        write_file("PAY/PAY.rs1", record.substr(0, size));
        const auto before = tree_of(".");
        const run_result result = run_kurprep(work.new_project());
        EXPECT_THAT(
            result.screen,
            EndsWith("\nUnable to restart parser.\n\nRESTART ERROR: .rs1  invalid restart file size\n"));
        EXPECT_EQ(result.exit_code, 255);
        // A refusal changes nothing on disk, so the interrupted run is still there for the next
        // size and for the full record below.
        EXPECT_EQ(tree_of("."), before);
    }

    // The run goes on in the recorded directory, and so removes it.
    write_file("PAY/PAY.rs1", record + "of an earlier run");
    make_project(work);
    EXPECT_EQ(project_files(), undisturbed);
    EXPECT_THAT(temporary_directories(), IsEmpty());

    // An empty record names nothing to resume, and unlike the record of one byte it does not stop
    // the run.
    write_file("PAY/PAY.rs1", "");
    make_project(work);
    EXPECT_EQ(project_files(), undisturbed);
}

TEST(prep_restart, the_record_and_the_outputs_are_on_disk_when_the_next_program_begins) {
    const workspace work;
    add_application(work);
    // The banner and the 16 lines and ends of BILLING and its copybook come first.
    die_at(20, work);

    const std::string directory = work.path(temporary_directories().at(0) + '/');
    std::string record = "BILLING.CBL";
    // Growing the string pads it with NULs. The program name takes 13 bytes and the directory the
    // next 81, up to offset 94; six numbers of four bytes follow.
    record.resize(13);
    record += directory;
    record.resize(94);
    record += little_endian(read_file("PAY/PAY.kur").size());
    // After the size of the log come those of the other outputs: one entry point of 18 bytes, one
    // work record of 19, two files of 17 and three calls of 18. The last number counts source
    // lines.
    for (const int number : {18, 19, 2 * 17, 3 * 18, 16}) {
        record += little_endian(number);
    }
    EXPECT_EQ(read_file("PAY/PAY.rs1"), record);
    EXPECT_THAT(read_messages("PAY/PAY"), ElementsAre("FILE0001 GONE.cpy"));
    EXPECT_EQ(read_file(directory + "PAY.wrk"), "BILLING  BILLING  N");
    EXPECT_EQ(read_file(directory + "calledep.cpf"),
              "TAXCALC  BILLING  LOGOPEN  BILLING  ABEND    BILLING  ");

    // What is done is not read again.
    work.add_program("BILLING", "PROCEDURE DIVISION.\n    ENTRY 'LATE'.");
    make_project(work);
    EXPECT_THAT(pairs_of("PAY/PAY.eps"), AllOf(SizeIs(6), Not(Contains("LATE BILLING"))));
}

TEST(prep_restart, cuts_back_longer_outputs_but_none_while_one_is_shorter) {
    const workspace work;
    add_application(work);
    make_project(work);
    const auto undisturbed = project_files();
    const std::string directory = quit_while_tracing(work);

    const std::pair<std::string, std::string> outputs[] = {{"kur", "PAY/PAY.kur"},
                                                           {"eps", "PAY/PAY.eps"},
                                                           {"wrk", directory + "PAY.wrk"},
                                                           {"pdi", "PAY/pdifile.pdi"},
                                                           {"cpf", directory + "calledep.cpf"}};
    // Its 19 bytes form a complete record of `PAY.wrk`, so if it were not cut off it could be read
    // there as a genuine one.
    const std::string surplus = "PAYROLL  BILLING  N";
    for (const auto& [label, path] : outputs) {
        SCOPED_TRACE(label);
        const std::string whole = read_file(path);
        // One byte less than recorded is enough for a refusal.
        write_file(path, whole.substr(1));
        const auto before = project_files();
        const run_result result = run_kurprep(work.new_project());
        EXPECT_THAT(result.screen, EndsWith("\nUnable to restart parser.\n\nRESTART ERROR:  " + label +
                                            "  invalid restart file size\n"));
        EXPECT_EQ(result.exit_code, 255);
        // Outputs from earlier rounds already carry the surplus. If the run cut them back before
        // it had checked all sizes, the project would differ here.
        EXPECT_EQ(project_files(), before);
        // Makes the output longer than recorded and leaves it so; the final run has to cut back
        // all five.
        write_file(path, whole + surplus);
    }
    make_project(work);
    EXPECT_EQ(project_files(), undisturbed);
}

TEST(prep_restart, stops_when_the_recorded_program_is_gone) {
    const workspace work;
    add_application(work);
    quit_while_tracing(work);
    // TAX.CBL is the last program by name and thus the one recorded once the first pass is over.
    // Its absence ends the run with 1, where an unusable record gives 255.
    fs::remove("src/TAX.CBL");
    const run_result result = run_kurprep(work.new_project());
    EXPECT_THAT(result.screen, EndsWith("\nUnable to find restart program."));
    EXPECT_EQ(result.exit_code, 1);
}

TEST(prep_restart, a_project_may_be_named_like_a_work_file) {
    for (const std::string project : {"WORK", "execprgm"}) {
        SCOPED_TRACE(project);
        const workspace work;
        add_application(work);
        prep_parms parms = work.new_project();
        parms.project_name = project;
        ASSERT_EQ(run_kurprep(parms).exit_code, 0);
        EXPECT_THAT(read_messages(project + '/' + project), ElementsAre("FILE0001 GONE.cpy"));
        const auto undisturbed = project_files(project);

        // A directory in the project file's place stops the run after both work files were written.
        const std::string project_file = project + '/' + project + ".prg";
        fs::remove(project_file);
        fs::create_directory(project_file);
        EXPECT_EQ(run_kurprep(parms).exit_code, 1);
        // Removes the directory only if it is empty, and clears the place so that the resumed run
        // can write the file.
        fs::remove(project_file);
        EXPECT_EQ(run_kurprep(parms).exit_code, 0);
        EXPECT_EQ(project_files(project), undisturbed);
    }
}

// The order matters to a run that dies in between; the log shows it when the deletions fail.
TEST(prep_restart, the_record_is_deleted_before_the_work_files) {
    struct meddling_console : scripted_console {
        void show(std::string_view text) override {
            // This text appears before the run tidies up, so each of its deletions then fails and
            // is logged in the order tried. If the work files went first, a death in between would
            // leave a record whose outputs are gone, and the next run would be refused.
            if (text.ends_with("Part 1 of 2 -- FINISHED")) {
                const std::string directory = temporary_directories().at(0);
                fs::remove(directory + "/PAY.wrk");
                fs::remove(directory + "/pgmstruc.psf");
                fs::remove("PAY/PAY.rs1");
            }
        }
    } console;
    const workspace work;
    work.add_program("MAIN", "PROCEDURE DIVISION.");
    EXPECT_EQ(run_on(console, work), 0);
    EXPECT_THAT(read_messages("PAY/PAY"),
                ElementsAre("FILE0010 PAY.rs1", "FILE0010 pgmstruc.psf", "FILE0010 PAY.wrk"));
}

TEST(prep_restart, a_strange_file_in_the_temporary_directory_does_not_spoil_the_end) {
    const workspace work;
    add_application(work);
    const std::string directory = quit_while_tracing(work);
    // The run deletes its own files but not this one, so the directory cannot be removed. That is
    // reported on the screen, and the run still ends with 0.
    write_file(directory + "NOTES.TXT", "");
    EXPECT_THAT(make_project(work),
                EndsWith("Unable to delete temporary directory " + directory.substr(0, directory.size() - 1) +
                         "\n\nKUR  SOURCE  CODE  PREPROCESSOR Part 2 of 2 -- FINISHED"));
    EXPECT_THAT(names_in(directory), ElementsAre("NOTES.TXT"));
}

}  // namespace
}  // namespace kur::test
