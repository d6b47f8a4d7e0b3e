// What one run of `kurprep` or `kurexp` shares with this library, and the ways in which a run stops.
//
// A stop is an exception that unwinds to run_to_end(); nothing but main() ends the process.
#pragma once

#include <new>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/catalogue.h"
#include "common/expanded_source.h"
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "platform/dos/memory.h"

namespace kur {

enum class exit_code {
    normal_end = 0,
    stopped = 1,
    // The user quit, or a file that the run keeps its own books in is unusable.
    aborted = 255,
};

struct stop {
    exit_code code;
};

struct analysis_run {
    explicit analysis_run(dos::console& screen_and_keyboard) : console{screen_and_keyboard} {}
    analysis_run(const analysis_run&) = delete;
    analysis_run& operator=(const analysis_run&) = delete;

    dos::console& console;
    std::string current_program_id;
    std::string temp_directory;  // `kurNNNNN`, with a separator at its end

    // Counts source lines over programs, copybooks and called programs in reading order.
    int line_number = 0;
    // COPY members and called programs that are open inside one another.
    int nesting_depth = 0;

    message_catalogue catalogue;
    std::set<std::pair<message_family, int>> explained;
    dos::file log_stream;
    std::string log_name;  // as the user is pointed to it, without ".kur"

    // The parser's only.
    expanded_source exp;
    std::string work_file_path;  // `wrkNNNNN.wr2`
};

// Shows the text and stops, with no clean-up beyond closing files.
[[noreturn]] void stop_with(analysis_run& run, std::string_view text, exit_code code);

// The early stop's clean-up: closes every file, deletes the parser's two work files and says so. The
// temporary directory and the restart record stay, so that the next run resumes.
void terminate_early(analysis_run& run);

// terminate_early(), then the stop.
[[noreturn]] void stop_early(analysis_run& run, exit_code code = exit_code::stopped);

// Deletes `wrkNNNNN.wr2` and `wrkNNNNN.wrk`, if the run made them.
void delete_run_work_files(analysis_run& run);

// Asks "Quit? Y/N" until one of the two is answered.
bool confirm_quit(dos::console& console);

// Each level costs stack and, for a copybook, an open file; this many are safe for both.
inline constexpr int max_nesting_depth = 900;

// Counts one level of COPY or CALL nesting for as long as it lives, and makes sure of the stack for it.
class nesting_level {
public:
    explicit nesting_level(analysis_run& run) : depth_{run.nesting_depth} {
        dos::reserve_stack();
        ++depth_;
    }
    nesting_level(const nesting_level&) = delete;
    nesting_level& operator=(const nesting_level&) = delete;
    ~nesting_level() { --depth_; }

    bool too_deep() const { return depth_ > max_nesting_depth; }

private:
    int& depth_;
};

struct out_of_memory {
    const char* what;
};

// Runs `step`. Should memory run out inside it, the MEMO message will name `what`.
template <class Step>
decltype(auto) allocating(const char* what, Step&& step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throw out_of_memory{what};
    }
}

}  // namespace kur
