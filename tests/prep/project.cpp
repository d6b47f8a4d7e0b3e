/*
 * Lays out the COBOL sources that the prep tests share, runs the preprocessor over them and reads
 * back what it left. A test first fills a workspace, then makes the project or runs on its own
 * console, and compares the results as plain strings and maps. Results are looked up by relative
 * path, so these helpers work on the current directory.
 */
#include "tests/prep/project.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "prep/preprocessor.h"

namespace kur::test {

void add_application(const workspace& work) {
    work.add_copybook("RATESEL", "    SELECT RATES ASSIGN TO RATEIN.");
    work.add_program("BILLING", R"(
ENVIRONMENT DIVISION.
FILE-CONTROL.
    SELECT INVOICES ASSIGN TO UT-S-INVOUT.
    COPY RATESEL.
DATA DIVISION.
    COPY GONE.
PROCEDURE DIVISION.
    OPEN OUTPUT INVOICES INPUT RATES.
    CALL 'TAXCALC'.
    CALL 'LOGOPEN'.
    CALL 'ABEND'.)");
    // The word SELECT in the AUTHOR paragraph stands ahead of the environment division and names
    // no file.
    work.add_program("LOGGER", R"(
AUTHOR. SELECT COMMITTEE.
ENVIRONMENT DIVISION.
    SELECT JOURNAL ASSIGN TO SYSLOG.
PROCEDURE DIVISION.
    ENTRY 'LOGOPEN'.
    OPEN EXTEND JOURNAL.)");
    work.add_program("PAYROLL", R"(
ENVIRONMENT DIVISION.
    SELECT STAFF ASSIGN TO STAFF.
PROCEDURE DIVISION.
    OPEN I-O STAFF.
    CALL 'TAXCALC'.)");
    // SPARE is assigned but not opened, unlike TAXES.
    write_file("src/TAX.CBL", fixed_format(R"(
IDENTIFICATION DIVISION.
PROGRAM-ID. TAXCALC.
ENVIRONMENT DIVISION.
    COPY RATESEL.
    SELECT SPARE ASSIGN TO ARCHIVE.
    SELECT TAXES ASSIGN TO TAXOUT.
PROCEDURE DIVISION.
    OPEN INPUT RATES OUTPUT TAXES.
    CALL 'LOGGER'.)"));
}

std::string make_project(const workspace& work) {
    const run_result result = run_kurprep(work.new_project());
    EXPECT_EQ(result.exit_code, 0) << result.screen;
    return result.screen;
}

int run_on(scripted_console& console, const workspace& work) {
    // The console is the only argument of the entry point, so the project's parameters must be
    // written before the call.
    write_parameters(work.new_project());
    return prep::preprocessor_main(console);
}

texts records_of(const std::string& path, std::size_t size) {
    const std::string contents = read_file(path);
    texts records;
    // A file that ends inside a record gives a shorter last piece, so a comparison notices the
    // cut. The size must not be 0, or the loop would not advance.
    for (std::size_t at = 0; at < contents.size(); at += size) {
        records.push_back(contents.substr(at, size));
    }
    return records;
}

texts pairs_of(const std::string& path) {
    texts pairs = records_of(path, 18);
    for (std::string& pair : pairs) {
        // Entry point records end their names with a NUL, so these become blanks before runs of
        // blanks shrink: "LATE\0    BILLING\0 " gives "LATE BILLING".
        replace_char(pair, ' ', '\0');
        pair = std::string{trim_right(single_spaced(pair))};
    }
    return pairs;
}

std::map<std::string, std::string> project_files(const std::string& project) {
    std::map<std::string, std::string> files;
    for (const std::string& name : names_in(project)) {
        files[name] = read_file(project + '/' + name);
    }
    return files;
}

texts temporary_directories() {
    // The names stay ascending, so a `kur` directory comes before any `srt` one. Callers rely on
    // this when they take the first.
    texts names = names_in(".");
    std::erase_if(names, [](const std::string& name) {
        return !starts_with_any(name, {"kur", "srt"}) || !std::filesystem::is_directory(name);
    });
    return names;
}

}  // namespace kur::test
