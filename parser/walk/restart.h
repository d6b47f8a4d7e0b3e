// The restart file `<project>.rs2` of the tasks that analyse many programs, and the temporary directory
// that it carries from a stopped run to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "parser/output/parser_run.h"

namespace kur::parser {

struct file_positions_rec {
    static constexpr std::size_t size = 130;

    std::string encode() const;
    static file_positions_rec decode(std::string_view record);

    std::string program;  // the last one that was completed; empty when there is nothing to resume
    std::string temp_directory;
    std::int32_t kur_length = 0;
    std::int32_t dat_length = 0;
    std::int32_t prc_length = 0;
    std::int32_t exp_length = 0;
    std::int32_t hih_length = 0;
    std::int32_t dte_length = 0;
    std::int32_t line_number = 0;
    element_number next_element = 1;
};

struct restart_point {
    std::string path;
    file_positions_rec positions;  // as the run found them
    dos::file stream{};

    bool resumes() const { return !positions.program.empty(); }
};

restart_point read_restart_rec(parser_run& run, std::string path);

// Notes that `current_program_id` is complete. The lengths of view files that are closed are 0.
void write_restart_rec(parser_run& run, restart_point& restart);

// Makes the run's temporary directory.
void make_run_directory(parser_run& run);

// Takes over the temporary directory of the stopped run, without the work files that it left there, or
// makes a new one.
void take_run_directory(parser_run& run, const restart_point& restart);

// Goes on with the view files of a group, behind its last completed member.
void reopen_outputs_for_restart(parser_run& run, const std::string& prefix,
                                const file_positions_rec& positions);

}  // namespace kur::parser
