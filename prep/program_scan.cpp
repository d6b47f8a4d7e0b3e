/*
 * Reads one program statement by statement and appends what it finds to the first-pass outputs.
 * `scan_member` and `COPY_function_prep` call each other, so copied text is analysed at the point
 * where it is copied, with the same `program_scan` as its shared state. Names that are called or
 * can be called are written as soon as they are met. Files are only gathered, since their open
 * modes are settled by later OPEN and SORT statements, and they are written at the end together
 * with the entry record of the program itself.
 */
#include "prep/program_scan.h"

#include <vector>

#include "common/clauses.h"
#include "common/copy_members.h"
#include "common/project_records.h"
#include "common/run_files.h"
#include "common/statements.h"
#include "prep/work_records.h"

namespace kur::prep {
namespace {

struct progid_DDname_IO {
    std::string file_name;
    DD_record record;
};

// The order of the members counts: the initialiser of `reader` uses `run` and `program`, so both
// must be declared before it.
struct program_scan {
    prep_run& run;
    const std::string program;
    statement_reader reader{run, reader_mode::first_pass, program, run.parameters.copybook_directory};
    std::vector<progid_DDname_IO> files{};
    bool PROGRAM_ID_noted = false;
    bool has_other_entries = false;
};

// A name that is too long cannot be called, but still keeps the program from being a main program.
void add_entry_name(program_scan& scan, const std::string& name) {
    scan.has_other_entries = true;
    if (name.size() <= max_program_name) {
        scan.run.entry_points.write(encode_eps_rec({name, scan.program}));
        scan.run.entries.write(entry_record{name, scan.program, true}.encode());
    }
}

void note_PROGRAM_ID(program_scan& scan) {
    const auto& name = scan.reader.program_id_name;
    // The flag is set as soon as the reader knows a name, even if that name is then not used, so
    // one program is looked at once. A PROGRAM-ID equal to the scanned name adds nothing, because
    // `scan_program` writes that name itself.
    if (name && !std::exchange(scan.PROGRAM_ID_noted, true) && !name->empty() && *name != scan.program) {
        add_entry_name(scan, *name);
    }
}

void add_file(program_scan& scan) {
    // A file left out here is unknown to `set_file_open_mode`, so a later OPEN of it is reported.
    if (const auto entry = parse_SELECT_entry(scan.reader); entry && !entry->DD_name.empty()) {
        allocating("alloc_progid_DDname_IO: node", [&] {
            scan.files.push_back({entry->file_name, {scan.program, entry->DD_name}});
        });
    }
}

void set_file_open_mode(program_scan& scan, std::string_view name, open_mode mode) {
    const auto file = std::ranges::find(scan.files, name, &progid_DDname_IO::file_name);
    if (file == scan.files.end()) {
        report_statement(scan.reader, data_problem::unknown_file);
        return;
    }
    open_mode& so_far = file->record.mode;
    // The first use sets the mode, the same use again leaves it, and a different one makes it
    // update. OPEN INPUT F and later OPEN OUTPUT F thus give update, and no later use changes
    // that.
    so_far = so_far == open_mode::never || so_far == mode ? mode : open_mode::update;
}

open_mode mode_of(open_phrase phrase) {
    switch (phrase) {
        case open_phrase::INPUT: return open_mode::input;
        case open_phrase::I_O: return open_mode::update;
        default: return open_mode::output;
    }
}

void set_SORT_modes(program_scan& scan, std::string_view keyword, open_mode mode) {
    // Takes the words behind the keyword up to the next phrase. In `SORT W USING A B GIVING C` the
    // call for USING marks A and B and stops at GIVING. Stopping at OUTPUT keeps the words of an
    // OUTPUT PROCEDURE phrase from being taken for files. Without the keyword there is nothing to
    // mark.
    for (const std::string_view word : words(after(scan.reader.statement_buffer, keyword).value_or(""))) {
        if (is_one_of(word, {"OUTPUT", "INPUT", "GIVING"})) {
            break;
        }
        set_file_open_mode(scan, word, mode);
    }
}

// Whether the statement may be one of those that the first pass looks at: CALL, ENTRY, OPEN and SORT.
// Most statements begin with another letter.
bool may_be_analysed(std::string_view statement) {
    // An empty statement counts as a blank and is passed over. A new kind of statement in
    // `analyse_procedure_statement` also needs its first letter here, or it is never looked at.
    switch (statement.empty() ? ' ' : statement[0]) {
        case 'C':
        case 'E':
        case 'O':
        case 'S': return true;
        default: return false;
    }
}

void analyse_procedure_statement(program_scan& scan) {
    std::string_view statement = scan.reader.statement_buffer;
    if (!may_be_analysed(statement)) {
        return;
    }
    literal_list& literals = scan.reader.member->literals;
    if (drop_prefix(statement, "CALL ")) {
        if (const auto name = take_name(literals, statement); name.size() <= max_program_name) {
            scan.run.calls.write(name_pair{name, scan.program}.encode());
        }
    } else if (drop_prefix(statement, "ENTRY ")) {
        // DLITCBL is the entry by which IMS starts a COBOL program, not one that other programs
        // call. Noting it would set `has_other_entries` and keep the program from being a main
        // program.
        if (!begins_with(statement, "_DLITCBL")) {
            add_entry_name(scan, take_name(literals, statement));
        }
    } else if (begins_with(statement, "OPEN ")) {
        for (const opened_file& file : parse_OPEN_statement(statement)) {
            set_file_open_mode(scan, file.name, mode_of(file.phrase));
        }
    } else if (begins_with(statement, "SORT ")) {
        set_SORT_modes(scan, " USING ", open_mode::input);
        set_SORT_modes(scan, " GIVING ", open_mode::output);
    }
}

void analyse_statement(program_scan& scan) {
    note_PROGRAM_ID(scan);
    const statement_reader& reader = scan.reader;
    if (reader.division_state == division::environment && begins_with(reader.statement_buffer, "SELECT ")) {
        add_file(scan);
    } else if (reader.division_state == division::procedure) {
        analyse_procedure_statement(scan);
    }
}

void scan_member(program_scan& scan);

// The member is read with the same `scan`, so files and names found in it count for the program
// that copies it.
void COPY_function_prep(program_scan& scan) {
    follow_COPY(scan.reader, [&] { scan_member(scan); });
}

void scan_member(program_scan& scan) {
    while (read_statement(scan.reader)) {
        if (scan.reader.copy_statement) {
            COPY_function_prep(scan);
        } else {
            analyse_statement(scan);
        }
    }
}

}  // namespace

void scan_program(prep_run& run, const std::string& file_name) {
    program_scan scan{run, std::string{dos::base_name(file_name)}};
    scan.reader.program.stream = open_file(run, run.parameters.COBOL_directory + file_name, dos::access::read,
                                           file_problem::cannot_open_program);
    run.current_program_id = scan.program;
    run.entry_points.write(encode_eps_rec({scan.program, scan.program}));

    scan_member(scan);
    if (scan.reader.division_state != division::procedure) {
        report_statement(scan.reader, data_problem::no_PROCEDURE_DIVISION);
    }

    // Written only now, because `has_other_entries` is final only after the last ENTRY statement.
    // Files that were never opened are still written below, with a blank as their mode.
    run.entries.write(entry_record{scan.program, scan.program, scan.has_other_entries}.encode());
    for (const progid_DDname_IO& file : scan.files) {
        run.DD_names.write(file.record.encode());
    }
}

}  // namespace kur::prep
