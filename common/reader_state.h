// The state of reading one program with its COPY members. Three stages work on it, each on top of the
// one before: source_lines, logical_lines and statements.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/analysis_run.h"
#include "common/literals.h"
#include "common/messages.h"
#include "common/verb_tables.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"

namespace kur {

enum class reader_mode {
    parser = 1,       // writes `.exp` and shows progress
    first_pass = 2,   // shows progress
    second_pass = 3,  // does neither, and keeps quiet about members that the first pass reported
};

// Only ever advances.
enum class division {
    identification = 0,
    environment = 2,
    data = 3,     // with its FILE SECTION
    storage = 4,  // WORKING-STORAGE and LOCAL-STORAGE
    linkage = 5,  // LINKAGE, COMMUNICATION, REPORT and SCREEN
    procedure = 8,
};

// Columns 8 to 11, where headers and procedure names begin, and columns 12 to 72.
enum class area { A, B };

// A verb that ended a statement and so begins the next one, looked up once for both.
struct verb_ahead {
    std::size_t start = 0;  // in the logical line; the pending word, while `size` is not 0
    std::size_t size = 0;
    COBOL_verb verb = COBOL_verb::none;
};

struct REPLACING_node {
    std::string from_text;
    std::string to_text;
    literal_list literals;  // behind the tokens of both texts
};

// One open source member: the program or a copybook. It holds all that was read ahead in that member,
// so reading goes on where it left off when a nested member or a called program is done.
struct CALL_save_member_info {
    std::string name;  // a copybook's, as its COPY statement gave it
    std::string path;  // a copybook's, as it was opened
    const CALL_save_member_info* including_member = nullptr;
    std::vector<REPLACING_node> REPLACING_list;

    dos::file stream;
    int line_counter = 0;

    std::string pending_line;  // read ahead: the indicator and columns 8 to 72; empty before the first
    bool end_of_member_flag = false;

    std::string logical_line_buffer;
    int logical_line_number = 0;
    area logical_line_area = area::B;
    std::size_t pending_token = 0;  // where the unused words of the logical line begin
    verb_ahead next_verb;           // cleared wherever the logical line is rewritten
    bool line_breaks_off = false;   // behind its words, at an open literal or too great a length
    literal_list literals;

    int saved_line = 0;  // the line of the next statement, when that is already known
};

enum class statement_drop {
    none,
    when_complete,      // it grew too long
    rest_of_statement,  // its line broke off, and what follows that line may still belong to it
};

struct statement_reader {
    statement_reader(analysis_run& the_run, reader_mode pass, std::string program_path_or_name,
                     std::string copybook_directory)
        : run{the_run},
          mode{pass},
          program_id{std::move(program_path_or_name)},
          program_name{dos::base_name(program_id)},
          copybook_path{std::move(copybook_directory)} {}
    statement_reader(const statement_reader&) = delete;
    statement_reader& operator=(const statement_reader&) = delete;

    bool in_copybook() const { return member != &program; }
    source_place place() const { return {program_id, copybook_path, member->line_counter}; }

    analysis_run& run;
    const reader_mode mode;
    const std::string program_id;         // how messages name the program
    const std::string_view program_name;  // how `.exp` and the progress line name it: up to its period
    std::string copybook_path;            // the copybook directory, and the name of the copybook being read

    CALL_save_member_info program;  // whoever makes the reader opens its stream
    CALL_save_member_info* member = &program;

    division division_state = division::identification;
    std::optional<std::string> program_id_name;  // known once the IDENTIFICATION DIVISION has been read

    // The statement in hand: upper-case words, each followed by one blank, literals as tokens and
    // without the final period. An EXEC CICS or EXEC SQL statement has lost those two words.
    std::string statement_buffer;
    int statement_line = 0;
    language verb_class = language::COBOL;
    int verb_number = -1;                       // in the table of `verb_class`
    std::optional<std::size_t> copy_statement;  // where a COPY statement begins in it
    area area_flag = area::B;                   // in the PROCEDURE DIVISION, A marks a procedure name
    area previous_area_flag = area::B;
    // After DATA 17 or 47 the statement in hand is not handed out, and reading goes on behind it.
    statement_drop dropping = statement_drop::none;
};

// A DATA message about the statement in hand.
inline void report_statement(statement_reader& reader, data_problem number) {
    data_message(reader.run, number, reader.place(), reader.statement_buffer);
}

// A DATA message about the lines of the member, which names no copybook.
inline void report_line(statement_reader& reader, data_problem number, std::string_view text) {
    data_message(reader.run, number, {reader.program_id, "       ", reader.member->line_counter}, text);
}

}  // namespace kur
