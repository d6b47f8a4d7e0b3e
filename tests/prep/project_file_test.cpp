/*
 * Checks how SELECT clauses and open modes end up in the project's files. The first test runs the
 * whole preprocessor on sources, the second calls the summing step alone on hand-written inputs.
 * Those inputs must be in place before the call, as they replace what earlier passes would have
 * written.
 */
#include "prep/project_file.h"

#include <gmock/gmock.h>

#include "tests/prep/project.h"

namespace kur::test {
namespace {

using namespace testing;

TEST(project_file, reads_only_the_environment_divisions_of_members_again) {
    const workspace work;
    // The copybook itself starts the data division, so neither LATE in it nor LATER behind the
    // COPY may be recorded.
    work.add_copybook("DATA", "DATA DIVISION.\n    SELECT LATE ASSIGN TO INCOPY.");
    // There is no environment division here, so the SELECT of the SQL statement must not be taken
    // for a file.
    work.add_program("BARE", "PROCEDURE DIVISION.\n    EXEC SQL SELECT A INTO :B FROM T END-EXEC.");
    work.add_program("MAIN", R"(
ENVIRONMENT DIVISION.
    SELECT F ASSIGN TO EIGHTLEN.
    SELECT BAD.
    COPY DATA.
    SELECT LATER ASSIGN TO BEHIND.
PROCEDURE DIVISION.)");
    work.add_program("UNCALLED", R"(
ENVIRONMENT DIVISION.
    SELECT F ASSIGN TO UNUSED.
    SELECT WORSE.
PROCEDURE DIVISION.
    ENTRY 'E'.)");
    make_project(work);
    EXPECT_EQ(read_file("PAY/PAY.prg"),
              "BARE              \n"
              "MAIN              \n"
              "MAIN     EIGHTLEN \n");
    // Each record has 17 bytes: two names of eight and the open mode, which is blank because
    // neither file is opened. UNCALLED is recorded here, yet has no line in the project file.
    EXPECT_EQ(read_file("PAY/pdifile.pdi"), "MAIN    EIGHTLEN UNCALLEDUNUSED   ");
    // The first pass reports BAD and WORSE. The second reads MAIN again but not UNCALLED, so only
    // BAD comes twice.
    EXPECT_THAT(read_messages("PAY/PAY"),
                ElementsAre("DATA0065 SELECT BAD", "DATA0065 SELECT WORSE", "DATA0065 SELECT BAD"));

    // Each pass explains a message once.
    const texts log = lines_of(read_file("PAY/PAY.kur"));
    EXPECT_EQ(std::ranges::count(log, log.at(1)), 2);
}

TEST(project_file, sums_up_the_open_modes_under_one_main_program_each) {
    const workspace work;
    for (const char* name : {"A", "B", "IDLE", "SUB"}) {
        work.add_program(name, "PROCEDURE DIVISION.");
    }
    // Each pair is a program and a main program that it belongs to; SUB belongs to both A and B.
    write_file("PAY/mainprog.mpg",
               "A        A        "
               "IDLE     A        "
               "SUB      A        "
               "B        B        "
               "SUB      B        ");
    write_file("PAY/pdifile.pdi",
               "SUB     SHARED  O"
               "SUB     BOTH    O"
               "ORPHAN  LOST    I"
               "B       BOTH    U"
               "A       BOTH    I"
               "ZOMBIE  LOST    I");
    write_parameters(work.new_project());
    scripted_console console;
    prep::prep_run run{console};
    run.parameters = read_parameter_file();
    run.temp_directory = work.path("");

    prep::build_project_file(run);
    EXPECT_EQ(read_file("cobio.cio"),
              "A       BOTH    I"
              "A       SHARED  O"
              "B       BOTH    U");
}

}  // namespace
}  // namespace kur::test
