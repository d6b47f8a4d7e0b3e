/*
 * Builds the project file and an open mode summary in steps that hand work files to each other, so
 * their order is fixed. The programs are read again for pairs of main program and DD name, which
 * are sorted and stripped of repeats to give the `.prg` file. Then the member list and the DD
 * names of the first pass are sorted by program, merged, and reduced to one record for each main
 * program and DD name. A copy of the unsorted DD names is set aside first, so that a resumed run
 * can start from the original order.
 */
#include "prep/project_file.h"

#include "common/clauses.h"
#include "common/copy_members.h"
#include "common/kursort.h"
#include "common/project_records.h"
#include "common/statements.h"
#include "platform/dos/directory.h"
#include "prep/work_records.h"

namespace kur::prep {
namespace {

[[noreturn]] void file_error_exit(prep_run& run, const std::string& file_id, std::error_code error) {
    stop_with(run, format("\nFile error: %s, %s\n", file_id.c_str(), error.message().c_str()),
              exit_code::stopped);
}

// Failures after the opening name `label`, or the path when there is none.
dos::file open_or_exit(prep_run& run, const std::string& path, dos::access mode,
                       const std::string& label = {}) {
    // The handler serves transfers after this function has returned, so it holds its own copy of
    // the name. It only refers to `run`, which must outlive the file.
    const auto on_failure = [&run, id = label.empty() ? path : label](dos::transfer, std::error_code error) {
        file_error_exit(run, id, error);
    };
    dos::file file;
    if (const auto error = file.open(path, mode, on_failure)) {
        file_error_exit(run, path, error);
    }
    return file;
}

// The copy appears whole or not at all.
void copy_file(prep_run& run, const std::string& from, const std::string& to) {
    const std::string unfinished = to + "~";
    dos::file source = open_or_exit(run, from, dos::access::read, "*.pdi");
    dos::file target = open_or_exit(run, unfinished, dos::access::create, "*.pdi");
    while (const auto record = source.read_record(DD_record::size)) {
        target.write(*record);
    }
    // The file has to be closed before it takes its final name. Until then a failure leaves the
    // old file in place and at most an unfinished one beside it.
    target.close();
    if (const auto error = dos::replace_file(unfinished, to)) {
        file_error_exit(run, to, error);
    }
}

struct SELECT_scan {
    statement_reader reader;
    const std::string& main_program;
    dos::file& output;
};

// Reads the current member, and those that it copies, to the end of the ENVIRONMENT DIVISION.
void scan_selects(SELECT_scan& scan) {
    statement_reader& reader = scan.reader;
    const auto in_environment = [&] { return reader.division_state <= division::environment; };
    // The division is tested twice. The first test stops the loop when a copied member has already
    // led into a later division; the second drops the statement that has just led there. The
    // comparison relies on the divisions being numbered in their source order.
    while (in_environment() && read_statement(reader) && in_environment()) {
        if (reader.copy_statement) {
            follow_COPY(reader, [&] { scan_selects(scan); });
        } else if (reader.statement_buffer.starts_with("SELECT ")) {
            if (const auto entry = parse_SELECT_entry(reader); entry && !entry->DD_name.empty()) {
                scan.output.write(name_pair{scan.main_program, entry->DD_name}.encode());
            }
        }
    }
    // The pair without a DD name gives a main program without files its line in the `.prg` file.
    // It is written once for each member read, copied ones included, and `read_distinct` later
    // removes the repeats.
    scan.output.write(name_pair{scan.main_program, ""}.encode());
}

void scan_member_selects(prep_run& run, const name_pair& member, dos::file& output) {
    const auto& [program, main_program] = member;
    const run_parameters& parameters = run.parameters;
    run.current_program_id = program;
    run.line_number = 0;
    SELECT_scan scan{
        {run, reader_mode::second_pass, program, parameters.copybook_directory}, main_program, output};
    scan.reader.program.stream =
        open_or_exit(run, parameters.COBOL_directory + program + parameters.extension, dos::access::read);
    scan_selects(scan);
}

void collect_DD_names(prep_run& run) {
    dos::file output = open_or_exit(run, run.in_temp("execprgm.wrk"), dos::access::create);
    dos::file members = open_or_exit(run, run.in_project("mainprog.mpg"), dos::access::read, "*.mpg");
    while (const auto member = read_next<name_pair>(members)) {
        scan_member_selects(run, *member, output);
    }
    output.close();
}

void write_prg_file(prep_run& run) {
    const std::string path = run.in_temp("execprgm.wrk");
    // The key covers the whole record of 18 bytes, so equal pairs become neighbours, which
    // `read_distinct` needs to drop them.
    kursort(run, path, path, {name_pair::size, {0, 18}});
    dos::file pairs = open_or_exit(run, path, dos::access::read);
    dos::file output =
        open_or_exit(run, project_file_path(run.parameters, ".prg"), dos::access::create, "*.prg");
    for (auto pair = read_next<name_pair>(pairs); pair; pair = read_distinct(pairs, *pair)) {
        output.write(encode_prg_rec({pair->first, pair->second}));
    }
    output.close();
}

void sort_by_program(prep_run& run) {
    const std::string members = run.in_project("mainprog.mpg");
    const std::string DD_names = run.in_project("pdifile.pdi");
    kursort_atomically(run, members, {name_pair::size, {0, 8}});
    // The copy must be complete before the sort replaces the file, or an interrupted run would
    // have no original order to go back to.
    copy_file(run, DD_names, run.in_temp(unsorted_DD_names));
    kursort_atomically(run, DD_names, {DD_record::size, {0, 8}});
}

// A program that several main programs share is counted under the first of them only.
void credit_DD_names_to_main_programs(prep_run& run) {
    dos::file DD_names = open_or_exit(run, run.in_project("pdifile.pdi"), dos::access::read, "*.pdi");
    dos::file members = open_or_exit(run, run.in_project("mainprog.mpg"), dos::access::read, "*.mpg");
    dos::file output = open_or_exit(run, run.in_temp("cobio.tmp"), dos::access::create, "*.tmp");
    auto member = read_next<name_pair>(members);
    while (auto record = read_next<DD_record>(DD_names)) {
        // Both files are in order of program, so `member` only moves forward. It stays on a match,
        // because the next DD record may belong to the same program. With the members SUB1/MAINA
        // and SUB1/MAINB, the files of SUB1 all go to MAINA, and the second pair is skipped when a
        // later program comes. Records of a program that has no member pair are left out.
        while (member && compare_names(member->first, record->program) < 0) {
            member = read_next<name_pair>(members);
        }
        if (member && member->first == record->program) {
            record->program = member->second;
            output.write(record->encode());
        }
    }
    output.close();
}

void write_open_mode_summary(prep_run& run) {
    const std::string path = run.in_temp("cobio.tmp");
    // The key is main program and DD name without the mode, which is byte 16. Of several records
    // with the same key only the first is kept, and its mode with it, so the order of equal keys
    // shows in the result.
    kursort(run, path, path, {DD_record::size, {0, 16}});
    dos::file records = open_or_exit(run, path, dos::access::read, "*.tmp");
    dos::file output = open_or_exit(run, run.in_temp("cobio.cio"), dos::access::create);
    DD_record previous;
    while (const auto record = read_next<DD_record>(records)) {
        if (record->program != previous.program || record->DD_name != previous.DD_name) {
            output.write(record->encode());
        }
        previous = *record;
    }
    output.close();
}

}  // namespace

void build_project_file(prep_run& run) {
    run.current_program_id = "kurprep";
    clear_explained_flags(run);
    collect_DD_names(run);
    write_prg_file(run);
    sort_by_program(run);
    credit_DD_names_to_main_programs(run);
    write_open_mode_summary(run);
}

void restore_unsorted_DD_names(prep_run& run) {
    const std::string saved = run.in_temp(unsorted_DD_names);
    if (!dos::find_files(saved).error) {
        copy_file(run, saved, run.in_project("pdifile.pdi"));
        // Deleted last: if the run stops before this, the copy is still there and the next run can
        // restore it again.
        dos::delete_file(saved);
    }
}

}  // namespace kur::prep
