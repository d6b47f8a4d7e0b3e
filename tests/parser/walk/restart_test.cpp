/*
 * Ends kurexp runs early in several ways and checks what the next run makes of the restart record
 * left in a .rs2 file. Several tests hand expect_recovery a way to end the run; it compares the
 * view files of the resumed run with those of an undisturbed one, first for the whole project,
 * then for a group. The others inspect the record's bytes, or start kurexp on a record that is
 * short, misplaced or at odds with the view files. quit_in_second_program supplies a real record
 * by stopping in B, when A is complete.
 */
#include <csignal>
#include <functional>
#include <map>

#include "parser/walk/expander.h"
#include "parser/walk/restart.h"
#include "tests/parser/view_text.h"
#include "tests/support/child_process.h"
#include "tests/support/scripted_console.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

// Only the second of the three main programs has a procedure to trace, in the program that it calls.
const std::string in_second_program = "TRACING PROCEDURES";

// A whole record, with nothing written by then.
std::string restart_record(const std::string& program, const std::string& temp_directory = {}) {
    parser::file_positions_rec positions;
    positions.program = program;
    positions.temp_directory = temp_directory;
    return positions.encode();
}

// The constructor leaves a prepared project with A, B and C, the same three sources in grp, and
// SUB, which only B calls. SUB's paragraph jumps to itself, which gives the run a procedure to
// trace while B is in hand.
class restart_test : public testing::Test {
protected:
    restart_test() {
        work.add_program("SUB", "PROCEDURE DIVISION.\nP.  GO TO P.");
        add_main("A", "");
        add_main("B", "    CALL 'SUB'.\n");
        add_main("C", "");
        run_kurprep(work.new_project());
        write_file("PAY/kurfiltr.fil", "REC\n");
    }

    // `statements` must be empty or end with a line break, since the MOVE is appended straight
    // behind it. `items` sets how many elements the program declares, so a test can make B as
    // large as it needs. Calling this again replaces both copies of the source, the project's in
    // src and the group's in grp.
    void add_main(const std::string& name, const std::string& statements, int items = 1) const {
        std::string body = "DATA DIVISION.\n01 REC.\n";
        for (int item = 0; item < items; ++item) {
            body += format(" 05 ITEM-%d PIC X.\n", item);
        }
        work.add_program(name, body + "PROCEDURE DIVISION.\n" + statements + "    MOVE ABSENT TO REC.");
        write_file("grp/" + name + ".CBL", read_file("src/" + name + ".CBL"));
    }

    // The view files of both tasks, without the dates. They are deleted.
    static std::map<std::string, std::string> take_view_files() {
        std::map<std::string, std::string> files;
        for (const std::string prefix : {"PAY/A", "PAY/B", "PAY/C", "grp/GROUP/PAY"}) {
            for (const std::string extension : {".kur", ".dat", ".prc", ".exp", ".hih", ".dte"}) {
                // Each task writes only some of these paths. An absent file stays out of the map,
                // so a file that only one of two runs wrote makes their maps differ.
                if (const std::string path = prefix + extension; fs::exists(path)) {
                    const std::string text = read_file(path);
                    // Only .kur loses its first line. It must contain a line break, since substr
                    // throws when find returns npos.
                    files[path] = text.substr(extension == ".kur" ? text.find('\n') : 0);
                    // Without this, a file left by the undisturbed run could pass for one that the
                    // resumed run wrote.
                    fs::remove(path);
                }
            }
        }
        return files;
    }

    // The console gives its Y only after the tracing heading is on the screen, so the run stops
    // inside B with A already recorded. The expander runs in this process, and 255 is its result
    // for an early stop.
    static void quit_in_second_program(const prep_parms& parms) {
        write_parameters(parms);
        scripted_console console;
        console.keys = "Y";
        console.keys_after = in_second_program;
        ASSERT_EQ(parser::expander_main(console), 255);
    }

    // For each task: a run that `disturb` ends, followed by another, gives what an undisturbed run does.
    void expect_recovery(const std::function<void(const prep_parms&)>& disturb) const {
        for (const prep_parms& parms : {work.parse_all(), work.parse_group()}) {
            SCOPED_TRACE(parms.parse_all ? "all programs" : "group");
            ASSERT_EQ(run_kurexp(parms).exit_code, 0);
            const auto undisturbed = take_view_files();
            disturb(parms);

            // A is not read again.
            const std::string first = parms.parse_all ? "src/A.CBL" : "grp/A.CBL";
            // If A were read again, its view files would now differ from the undisturbed ones.
            // Each task empties its own copy, so the group pass still finds grp/A.CBL whole after
            // the project pass.
            write_file(first, "");
            const run_result result = run_kurexp(parms);
            EXPECT_EQ(result.exit_code, 0) << result.screen;
            // EXPECT_EQ would print both maps whole on a mismatch.
            EXPECT_TRUE(take_view_files() == undisturbed);
            // The resumed run also has to clear up after the run before it: neither a temporary
            // directory nor a restart record may remain.
            EXPECT_THAT(temporary_directories(), Not(testing::Contains(testing::StartsWith("kur"))));
            EXPECT_FALSE(fs::exists("PAY/PAY.rs2") || fs::exists("grp/GROUP/PAY.rs2"));
        }
    }

    static void expect_failure(const run_result& result, int exit_code, const std::string& text) {
        EXPECT_EQ(result.exit_code, exit_code) << text;
        EXPECT_THAT(result.screen, HasSubstr(text));
        EXPECT_THAT(result.screen, Not(HasSubstr("FINISHED")));
    }

    const workspace work;
};

TEST_F(restart_test, goes_on_after_the_user_quit) {
    expect_recovery(quit_in_second_program);
}

TEST_F(restart_test, goes_on_after_a_kill) {
    // B shows more than a pipe holds, so it cannot be finished by the time that its beginning is seen.
    std::string statements = "    CALL 'SUB'.\nP.\n";
    // Each line is 55 bytes long, so the source alone has 220,000 bytes, against the 65,536 that a
    // Linux pipe holds by default.
    for (int line = 0; line < 4000; ++line) {
        statements += "    GO P GO P GO P GO P GO P GO P GO P GO P GO P GO P.\n";
    }
    add_main("B", statements);
    expect_recovery([](const prep_parms& parms) {
        // The negative number stands for the signal that ended the run, so a run that finished
        // before the kill fails here.
        EXPECT_EQ(run_program("kurexp", parms, {.kill_at = in_second_program}).exit_code, -SIGKILL);
        // A run in another second would have given its two work files another name.
        write_file(temporary_directories().at(0) + "/wrk99999.wr2", "");
    });
}

TEST_F(restart_test, goes_on_after_the_disk_was_full) {
    std::string statements;
    for (int line = 0; line < 200; ++line) {
        statements += "    MOVE 1 TO REC.\n";
    }
    // A view file fails when it is closed, or a work file long before.
    for (const int items : {1, 2000}) {
        // The round before left both copies of A empty, so they are written anew.
        add_main("A", "");
        // With 2000 items, B's element file would need 2000 records of 66 bytes, or 132,000 bytes,
        // far beyond the limit of 8000. A is small enough to be completed under that limit, which
        // the resumed run depends on.
        add_main("B", statements, items);
        expect_recovery([](const prep_parms& parms) {
            const run_result result = run_program("kurexp", parms, {.file_size_limit = 8000});
            expect_failure(result, 1, "File too large");
        });
    }
}

TEST_F(restart_test, goes_on_after_memory_ran_out) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer cannot start under a memory limit.";
#endif
    add_main("B", "", 70'000);
    expect_recovery([](const prep_parms& parms) {
        // Memory has to last through A and run out in B, or there would be no completed program to
        // go on from.
        expect_failure(run_program("kurexp", parms, {.memory_limit = 6 << 20}), 1, "Program ID:  B\n");
        EXPECT_EQ(read_messages(parms.parse_all ? "PAY/B" : "grp/GROUP/PAY").back(), "MEMO0001");
    });
}

TEST_F(restart_test, ends_normally_or_says_that_memory_ran_out_whatever_the_limit) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer cannot start under a memory limit.";
#endif
    const std::pair<std::string, prep_parms> programs[] = {{"kurprep", work.new_project()},
                                                           {"kurexp", work.parse_one("A")}};
    for (const auto& [program, parms] : programs) {
        // From the least that lets the program start up to what a whole run needs, memory runs out at
        // one point of the run after another.
        bool started = false;
        // The -1 is no success, so the loop takes its first step.
        run_result result{-1, ""};
        // Steps of 16 KB from 128 KB to below 64 MB make at most 4088 runs, and the first success
        // ends them. If no limit is enough, the last failure is still in `result` for the check
        // behind the loop.
        for (rlim_t limit = 128 << 10; limit < 64 << 20 && result.exit_code != 0; limit += 16 << 10) {
            fs::remove("PAY/PAY.rs1");  // a run that stopped would be resumed
            result = run_program(program, parms, {.memory_limit = limit});
            // A 127 means that the program did not start. It is accepted only until some limit has
            // let the program start; from then on `started` stays true and a 127 fails the test.
            started = started || result.exit_code != 127;
            if (started && result.exit_code != 0) {
                SCOPED_TRACE(program + " in " + std::to_string(limit >> 10) + " KB");
                EXPECT_EQ(result.exit_code, 1) << result.screen;
                EXPECT_THAT(result.screen,
                            testing::AnyOf(HasSubstr("MEMO 0001"), HasSubstr("\nOut of memory.\n")));
            }
        }
        EXPECT_EQ(result.exit_code, 0) << program;
    }
}

TEST_F(restart_test, records_the_state_behind_the_last_completed_member) {
    // With A alone in the group, the six file sizes are what the record must hold when a run over
    // all three programs stops in B.
    fs::rename("grp/B.CBL", "B.CBL");
    fs::rename("grp/C.CBL", "C.CBL");
    run_kurexp(work.parse_group());
    std::string lengths;
    for (const std::string extension : {".kur", ".dat", ".prc", ".exp", ".hih", ".dte"}) {
        lengths += integer_bytes(static_cast<int>(fs::file_size("grp/GROUP/PAY" + extension)));
    }

    fs::rename("B.CBL", "grp/B.CBL");
    quit_in_second_program(work.parse_group());
    const std::string record = read_file("grp/GROUP/PAY.rs2");
    EXPECT_EQ(record.substr(0, 2), "A\0"s);
    EXPECT_EQ(record.c_str() + 13, work.path(temporary_directories().at(0) + '/'));
    // A has seven lines and its end, and three elements.
    EXPECT_EQ(record.substr(94), lengths + integer_bytes(0) + integer_bytes(8) + integer_bytes(4));
}

TEST_F(restart_test, refuses_a_group_whose_view_files_have_shrunk) {
    quit_in_second_program(work.parse_group());
    const std::string elements = read_file("grp/GROUP/PAY.dat");
    write_file("grp/GROUP/PAY.hih", "");
    expect_failure(run_kurexp(work.parse_group()), 255,
                   "\nUnable to restart parser.\n\nRESTART ERROR:  hih  invalid restart file size\n");
    // The refusal has to come before any change to the other view files.
    EXPECT_EQ(read_file("grp/GROUP/PAY.dat"), elements);
}

TEST_F(restart_test, refuses_to_go_on_behind_the_last_program_or_an_unknown_one) {
    const std::string in_group = " in " + work.path("grp/*.CBL") + '\n';
    // C is the last program, so a record that names it as completed leaves nothing to go on with.
    // These refusals end with 1, while a record or view file of the wrong size ends with 255.
    const std::tuple<prep_parms, std::string, std::string> refusals[] = {
        {work.parse_all(), "C", "E-O-F on project file. Can't restart C."},
        {work.parse_all(), "GONE", "GONE not in project file"},
        {work.parse_group(), "C", "\nUnable to find restart program C" + in_group},
        {work.parse_group(), "GONE", "\nUnable to find restart program GONE" + in_group},
    };
    for (const auto& [parms, program, text] : refusals) {
        write_file(parms.parse_all ? "PAY/PAY.rs2" : "grp/GROUP/PAY.rs2", restart_record(program));
        expect_failure(run_kurexp(parms), 1, text);
    }
}

TEST_F(restart_test, refuses_a_record_that_was_cut_short) {
    for (const prep_parms& parms : {work.parse_all(), work.parse_group()}) {
        SCOPED_TRACE(parms.parse_all ? "all programs" : "group");
        const std::string path = parms.parse_all ? "PAY/PAY.rs2" : "grp/GROUP/PAY.rs2";
        quit_in_second_program(parms);
        const std::string record = read_file(path);
        // One byte does not even hold the name with its NUL, and the other size lacks only the
        // final byte.
        for (const std::size_t size : {std::size_t{1}, record.size() - 1}) {
            write_file(path, record.substr(0, size));
            const auto before = tree_of(".");
            expect_failure(run_kurexp(parms), 255,
                           "\nUnable to restart parser.\n\nRESTART ERROR: .rs2  invalid restart file size\n");
            // A refused run leaves every file as it was, so the run below can still resume once
            // the whole record is back.
            EXPECT_EQ(tree_of("."), before);
        }
        write_file(path, record);
        EXPECT_EQ(run_kurexp(parms).exit_code, 0);
    }
}

TEST_F(restart_test, reads_the_first_record_of_a_longer_file_and_none_of_an_empty_one) {
    expect_recovery([](const prep_parms& parms) {
        quit_in_second_program(parms);
        const std::string path = parms.parse_all ? "PAY/PAY.rs2" : "grp/GROUP/PAY.rs2";
        // The resumed run must take the record from the start of the file and pass over the text
        // behind it.
        write_file(path, read_file(path) + "of an earlier run");
    });
    write_file("PAY/PAY.rs2", "");
    EXPECT_EQ(run_kurexp(work.parse_all()).exit_code, 0);
    // expect_recovery took the earlier view files away, so these three come from this run: an
    // empty restart file means a start from the first program.
    EXPECT_TRUE(fs::exists("PAY/A.dat") && fs::exists("PAY/B.dat") && fs::exists("PAY/C.dat"));
}

TEST_F(restart_test, deletes_nothing_in_a_directory_that_is_not_its_own) {
    write_file("mine/NOTES.TMP", "");
    // The record claims that B is complete and names a directory holding a file that the parser
    // did not make. The run goes on with C, and failing to delete the directory costs only a
    // message, not the exit code.
    write_file("PAY/PAY.rs2", restart_record("B", work.path("mine/")));
    const run_result result = run_kurexp(work.parse_all());
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_THAT(result.screen,
                testing::EndsWith("\nUnable to delete temporary directory " + work.path("mine") + '\n'));
    EXPECT_EQ(names_in("mine"), lines{"NOTES.TMP"});
}

TEST_F(restart_test, stops_when_its_file_cannot_be_created) {
    // A directory of that name makes the opening for output fail.
    fs::create_directory("PAY/PAY.rs2");
    expect_failure(run_kurexp(work.parse_all()), 255,
                   "\nUnable to open restart file for output.\n\nERROR OPENING OUTPUT FILE: " +
                       work.path("PAY/PAY.rs2") + "  DOS message: Is a directory\n");
}

}  // namespace
}  // namespace kur::test
