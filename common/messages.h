// Numbered messages. The caller names the problem and where it arose; the catalogue supplies the words
// and decides whether the run stops. Messages go to the log, or to the screen while no log is open.
#pragma once

#include <functional>
#include <string_view>
#include <system_error>

#include "common/analysis_run.h"

namespace kur {

// Family DATA: something in the COBOL source.
enum class data_problem {
    not_found = 2,
    argument_count = 3,
    ENTRY_in_main_program = 5,
    DD_name_not_in_project = 6,
    unknown_file = 7,
    bad_level_number = 8,
    no_PROCEDURE_DIVISION = 9,
    undefined_procedure = 13,
    bad_REPLACING = 14,
    unknown_qualifier = 15,
    STRING_without_DELIMITED = 16,
    open_literal = 17,
    open_parenthesis = 18,
    parenthesis_too_long = 19,
    bad_PERFORM = 21,
    tab_character = 25,
    no_RENAMES = 26,
    bad_SET = 28,
    bad_ALTER = 29,
    COPY_loop = 31,
    not_behind_qualifier = 35,
    reserved_name = 36,
    recursive_CALL = 37,
    sort_record_too_long = 44,
    sort_partial_record = 45,
    no_procedure_name = 46,
    too_long = 47,
    unusable_entry = 48,
    group_too_large = 49,
    REDEFINES_too_deep = 50,
    unknown_entry_point = 51,
    index_not_built = 52,
    REDEFINES_target_missing = 53,
    END_PROGRAM = 54,
    unfinished_statement = 55,
    too_many_records = 56,
    no_FD = 57,
    name_too_long = 60,
    entry_name_too_long = 61,
    item_outside_record = 63,
    bad_SELECT = 65,
    no_record_name = 66,
    missing_keyword = 67,
    too_many_lines = 68,
};

// Family FILE: a file of the run.
enum class file_problem {
    not_found = 1,
    cannot_create = 2,
    cannot_write = 3,
    cannot_reopen_work_file = 5,
    cannot_read = 6,
    cannot_open = 9,
    cannot_delete = 10,
    cannot_reopen = 11,
    no_programs = 13,
    cannot_open_program = 14,
    cannot_create_output = 16,
    cannot_open_work_file = 17,
    cannot_create_work_file = 18,
};

struct source_place {
    std::string_view program;
    std::string_view copybook;  // a path; its file name is shown
    int line = 0;               // of the member being read
};

void data_message(analysis_run& run, data_problem number, const source_place& place,
                  std::string_view source_text);

void file_message(analysis_run& run, file_problem number, std::string_view file_id,
                  std::string_view DOS_text);

// A FILE message after which the run cannot go on, whatever the catalogue says.
[[noreturn]] void file_failure(analysis_run& run, file_problem number, std::string_view file_id,
                               std::error_code error);

// MEMO 1, memory has run out. Always stops the run.
[[noreturn]] void memo_message(analysis_run& run, std::string_view text);

// Opens the log. A write to it that fails stops the run.
[[nodiscard]] std::error_code open_log(analysis_run& run, std::string_view path, dos::access mode);

void write_log(analysis_run& run, std::string_view text);

// An explanation goes to the log once. After this call each is written once more.
void clear_explained_flags(analysis_run& run);

// Runs a program's body and gives its exit code. Running out of memory is reported here, under the
// program's name unless allocating() knows better; memory is held back for that while the body runs.
int run_to_end(analysis_run& run, const char* program, const std::function<void()>& body);

}  // namespace kur
