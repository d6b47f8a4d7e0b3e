// The files of a run, opened so that every failure becomes a FILE message.
#pragma once

#include <string>
#include <string_view>

#include "common/messages.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace kur {

// Reports a failed read as FILE 6 and a failed write as FILE 3.
dos::failure_handler report_as(analysis_run& run, std::string_view file_id);

// Opens a file that the run cannot do without: a failure is `problem`, and stops the run. Later
// failures name `file_id`, or the path when there is none.
dos::file open_file(analysis_run& run, std::string_view path, dos::access mode, file_problem problem,
                    std::string_view file_id = {});

// A failure is FILE 10, naming `file_id`, or the path when there is none.
void delete_work_file(analysis_run& run, std::string_view path, std::string_view file_id = {});

// The directory, the base name of `file` and the extension.
std::string build_file_path(std::string_view directory, std::string_view file, std::string_view extension);

// The prefix and five digits: a random number or, once the run has its temporary directory, the number
// of that. So a resumed run knows what the stopped one called its files. `attempt` is added to it.
std::string temporary_name(const analysis_run& run, std::string_view prefix, int attempt = 0);

// Makes `<prefix>NNNNN` in the current directory and gives its path, with a separator at the end.
// When that fails, says so on the screen.
struct temp_directory_result {
    std::string path;
    bool made = false;
};
temp_directory_result make_temp_directory(analysis_run& run, std::string_view prefix);

// dos::find_files(), with a line on the screen for each file that is passed over.
dos::search_result find_programs(analysis_run& run, std::string_view pattern);

}  // namespace kur
