// Whole runs of the real program.
#include <gmock/gmock.h>

#include <cctype>

#include "common/text.h"
#include "tests/prep/project.h"
#include "tests/support/child_process.h"

namespace kur::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace testing;

// Compares the whole project made from the programs of add_application(), byte for byte where the
// records are fixed, so that tests which get there in different ways can share it.
void expect_application_project() {
    // A main program has a line without a file, then one for each file that its tree uses. BILLING
    // and TAX both use RATEIN, yet it has one line under BILLING.
    EXPECT_EQ(read_file("PAY/PAY.prg"),
              "BILLING           \n"
              "BILLING  ARCHIVE  \n"
              "BILLING  INVOUT   \n"
              "BILLING  RATEIN   \n"
              "BILLING  SYSLOG   \n"
              "BILLING  TAXOUT   \n"
              "PAYROLL           \n"
              "PAYROLL  ARCHIVE  \n"
              "PAYROLL  RATEIN   \n"
              "PAYROLL  STAFF    \n"
              "PAYROLL  SYSLOG   \n"
              "PAYROLL  TAXOUT   \n");
    // A name is closed by a NUL and filled up to nine characters. The suffix on the last literal
    // holds for all of them joined; without it the expected text would end at the first NUL.
    EXPECT_EQ(read_file("PAY/PAY.eps"),
              "BILLING\0 BILLING\0 "
              "LOGGER\0  LOGGER\0  "
              "LOGOPEN\0 LOGGER\0  "
              "PAYROLL\0 PAYROLL\0 "
              "TAX\0     TAX\0     "
              "TAXCALC\0 TAX\0     "s);
    // The sort deals the seventh record behind the fifth, so the files of TAX change places.
    EXPECT_EQ(read_file("PAY/pdifile.pdi"),
              "BILLING INVOUT  O"
              "BILLING RATEIN  I"
              "LOGGER  SYSLOG  O"
              "PAYROLL STAFF   U"
              "TAX     RATEIN  I"
              "TAX     TAXOUT  O"
              "TAX     ARCHIVE  ");
    // BILLING reaches LOGGER in two ways.
    EXPECT_EQ(read_file("PAY/mainprog.mpg"),
              "BILLING  BILLING  "
              "LOGGER   BILLING  "
              "LOGGER   BILLING  "
              "LOGGER   PAYROLL  "
              "PAYROLL  PAYROLL  "
              "TAX      BILLING  "
              "TAX      PAYROLL  ");
    EXPECT_THAT(read_messages("PAY/PAY"), ElementsAre("FILE0001 GONE.cpy"));
    // A run that comes to its end leaves no restart file and no work files behind.
    EXPECT_THAT(names_in("PAY"), ElementsAre("PAY.eps", "PAY.kur", "PAY.prg", "mainprog.mpg", "pdifile.pdi"));
    EXPECT_THAT(temporary_directories(), IsEmpty());
}

TEST(preprocessor, makes_a_project_and_makes_it_again) {
    const workspace work;
    add_application(work);
    EXPECT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    expect_application_project();

    // The second run opens the project that exists instead of making a new one, and must replace
    // its records rather than add to them.
    prep_parms reopened = work.parse_all();
    reopened.parse_all = false;
    reopened.project_open = true;
    EXPECT_EQ(run_program("kurprep", reopened).exit_code, 0);
    expect_application_project();
}

TEST(preprocessor, takes_lower_case_names_and_DOS_line_ends) {
    const workspace work;
    add_application(work);
    for (const std::string directory : {"src/", "cpy/"}) {
        for (std::string name : names_in(directory)) {
            std::string text;
            for (const std::string& line : lines_of(read_file(directory + name))) {
                text += line + "\r\n";
            }
            // Has to come before the name is changed, since the old file could not be found by the
            // new name.
            fs::remove(directory + name);
            // tolower() is undefined for negative values, which a plain char could give.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            write_file(directory + name, text);
        }
    }
    EXPECT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    expect_application_project();
}

TEST(preprocessor, shows_its_stages_in_order) {
    const workspace work;
    add_application(work);
    const std::string screen = run_program("kurprep", work.new_project()).screen;

    // The members have 13, 8, 7, 9 and twice 1 line, and the end of each counts as one more.
    std::string_view rest = screen;
    // That is 39 lines, and the six ends make it 45. The record counts agree with
    // expect_application_project(): six entry points, seven pairs of member and main program, and
    // seven files.
    for (const char* text :
         {"COBOL  ANALYSER", "\nKUR  SOURCE  CODE  PREPROCESSOR -- TRACING ENTRY POINTS",
          "calledep.cpf Total records: 5", "PAY.wrk Total records: 6",
          "\ntotal lines of source code = 45\n\nKUR  SOURCE  CODE  PREPROCESSOR Part 1 of 2 -- FINISHED",
          "execprgm.wrk Total records", "mainprog.mpg Total records: 7", "pdifile.pdi Total records: 7",
          "cobio.tmp Total records: 7", "COBOL  ANALYSER"}) {
        ASSERT_THAT(std::string{rest}, HasSubstr(text));
        // Goes on behind the match, which is what checks the order and makes the second "COBOL
        // ANALYSER" a heading of its own.
        rest = *after(rest, text);
    }
    EXPECT_THAT(screen, EndsWith("\n\nKUR  SOURCE  CODE  PREPROCESSOR Part 2 of 2 -- FINISHED"));
}

TEST(preprocessor, reads_the_files_with_the_chosen_extension_or_else_all) {
    const workspace work;
    for (const char* name : {"A", "B", "C", "TOO-LONG-A-NAME"}) {
        work.add_program(name, "PROCEDURE DIVISION.");
    }
    // Now A.CBL alone has the extension that new_project() chooses, B has another one and C has
    // none.
    fs::rename("src/B.CBL", "src/B.COB");
    fs::rename("src/C.CBL", "src/C");
    EXPECT_THAT(make_project(work), HasSubstr("Passed over TOO-LONG-A-NAME.CBL"));
    EXPECT_THAT(pairs_of("PAY/PAY.eps"), ElementsAre("A A"));

    // The second pass then looks for each program without an extension.
    prep_parms parms = work.new_project();
    parms.COBOL_program = work.path("src/C");
    const run_result result = run_program("kurprep", parms);
    // The first pass has read all three by the time the second fails at "src/A", so the entry
    // points are complete although the run ends with an error.
    EXPECT_THAT(pairs_of("PAY/PAY.eps"), ElementsAre("A A", "B B", "C C"));
    EXPECT_THAT(result.screen,
                EndsWith("\nFile error: " + work.path("src/A") + ", No such file or directory\n"));
    EXPECT_EQ(result.exit_code, 1);
}

TEST(preprocessor, refuses_bad_parameters) {
    const struct {
        std::string prep_parms::*field;
        const char* value;
        const char* text;
    } cases[] = {
        {&prep_parms::COBOL_program, "cpy/A.CBL", "Can't have source code and copybooks in same directory."},
        {&prep_parms::project_name, "../UP", "Unable to create project directory for ../UP \n"},
        {&prep_parms::COBOL_program, "src/A.COBOL", "Invalid extension size (COBOL source) \n"},
        {&prep_parms::copybook, "A.CPY", "Unknown string in copybook path \n"},
    };
    for (const auto& [field, value, text] : cases) {
        SCOPED_TRACE(value);
        const workspace work;
        add_application(work);
        prep_parms parms = work.new_project();
        // The first case depends on this: its source path names the directory cpy as well.
        parms.copybook = "cpy/A.CPY";
        // The other parameters stay as they are, so the complaint can only be about this field.
        parms.*field = value;
        const run_result result = run_program("kurprep", parms);
        EXPECT_THAT(result.screen, EndsWith(text));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_THAT(temporary_directories(), IsEmpty());
    }
}

TEST(preprocessor, an_empty_directory_makes_no_project) {
    const workspace work;
    const run_result result = run_program("kurprep", work.new_project());
    EXPECT_THAT(result.screen, AllOf(HasSubstr("FILE 0013"), HasSubstr(work.path("src/*.CBL")),
                                     EndsWith("TERMINATED EARLY\n")));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(names_in("PAY"), IsEmpty());
    EXPECT_THAT(temporary_directories(), IsEmpty());
}

TEST(preprocessor, refuses_a_working_directory_that_the_restart_record_cannot_hold) {
    const workspace work;
    add_application(work);
    // With "/kurNNNNN/" that makes 81 characters.
    fs::current_path(work.make_directory_of_length(71));
    // Written before the tree is recorded, so that the parameters are in both trees and any
    // difference comes from the run.
    write_parameters(work.new_project());
    const auto before = tree_of(work.path(""));
    const run_result refused = run_program("kurprep", work.new_project());
    EXPECT_THAT(refused.screen, EndsWith("Unable to get current working directory \n"));
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(tree_of(work.path("")), before);

    // One character less makes 80 with the name of the work directory, and that still fits.
    fs::current_path(work.make_directory_of_length(70));
    fs::copy_file(work.path("kurxmsgs.dat"), "kurxmsgs.dat");
    EXPECT_EQ(run_program("kurprep", work.new_project()).exit_code, 0);
    expect_application_project();
}

TEST(preprocessor, stops_at_an_output_that_cannot_be_opened_and_goes_on_when_it_can) {
    const struct {
        const char* output;
        const char* text;  // a regular expression
        int exit_code;
    } cases[] = {
        {"PAY/PAY.kur",
         "\nUnable to open kurprep.kur file, make sure application Id is correct and resubmit\n$", 255},
        {"PAY/PAY.eps", "FILE 0016.*/PAY.eps\n.*See PAY.kur file in application ID directory", 1},
        {"PAY/pdifile.pdi", "FILE 0016.*/pdifile.pdi\n", 1},
        {"PAY/PAY.rs1",
         "\nUnable to open restart file for output.\n"
         "\nERROR OPENING OUTPUT FILE: /.*/PAY.rs1  DOS message: Is a directory\n$",
         255},
        {"PAY/mainprog.mpg", "FILE 0018.*/mainprog.mpg\n.*See PAY.kur file in project directory", 1},
        {"PAY/PAY.prg", "\nFile error: /.*/PAY.prg, Is a directory\n$", 1},
    };
    for (const auto& [output, text, exit_code] : cases) {
        SCOPED_TRACE(output);
        const workspace work;
        add_application(work);
        // A directory in the place of the file makes opening it for output fail whoever runs the
        // test, whereas permissions would not stop the superuser. PAY is created along with it.
        fs::create_directories(output);
        const run_result result = run_program("kurprep", work.new_project());
        EXPECT_THAT(result.screen, ContainsRegex(text));
        EXPECT_EQ(result.exit_code, exit_code);

        // Clears the way for the next run, which has to succeed in the same workspace.
        fs::remove(output);
        // After a failure without a restart file the work directory is removed here, and at(0)
        // throws if there is none. With a restart file the next run has to clear it away itself,
        // which expect_application_project() checks.
        if (!fs::exists("PAY/PAY.rs1")) {
            fs::remove_all(temporary_directories().at(0));
        }
        make_project(work);
        expect_application_project();
    }
}

TEST(preprocessor, stops_at_a_failed_write_and_goes_on_when_there_is_room) {
    // With 100 files pdifile.pdi takes 1,700 bytes, execprgm.wrk 1,818 and the project file 1,919.
    const struct {
        int files;
        rlim_t limit;
        const char* text;  // a regular expression
        int exit_code;
    } cases[] = {
        {0, 10, "Unable to write to .kur file: File too large$", 1},
        {0, 117,
         "\nError writing .rs1\nDOS error message: File too large\n\nRESTART ERROR: .rs1  File too large\n$",
         255},
        {100, 1699, "FILE 0003.*File ID:  pdifile.pdi\n.*TERMINATED EARLY\n$", 1},
        {100, 1817, "\nFile error: /.*/execprgm.wrk, File too large\n$", 1},
        {100, 1918, "\nFile error: \\*.prg, File too large\n$", 1},
    };
    // The limit holds for each file by itself, not for their sum. The large files have 100 records
    // of 17 bytes, 101 of 18 and 101 of 19, and each limit is one byte short of one of them: 1817
    // lets the 1,700 bytes of pdifile.pdi through and stops execprgm.wrk, and 1918 lets both
    // through and stops the project file.
    for (const auto& [files, limit, text, exit_code] : cases) {
        SCOPED_TRACE(limit);
        const workspace work;
        std::string body = "ENVIRONMENT DIVISION.\n";
        for (int i = 0; i < files; ++i) {
            body += format("    SELECT F%d ASSIGN TO DD%d.\n", i, i);
        }
        work.add_program("MAIN", body + "PROCEDURE DIVISION.");
        make_project(work);
        // What a run without a limit makes is the standard for the run after the failure. PAY is
        // then removed, so that the limited run starts from nothing.
        const auto undisturbed = project_files();
        fs::remove_all("PAY");

        const run_result result = run_program("kurprep", work.new_project(), {.file_size_limit = limit});
        EXPECT_THAT(result.screen, ContainsRegex(text));
        EXPECT_EQ(result.exit_code, exit_code);
        // Runs without the limit over whatever the failed run has left in PAY.
        make_project(work);
        EXPECT_EQ(project_files(), undisturbed);
    }
}

}  // namespace
}  // namespace kur::test
