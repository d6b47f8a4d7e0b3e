/*
 * Opens, names and deletes the files of a run and turns their errors into messages. open_file
 * hands the file a handler from report_as, so later transfers report their own failures. Temporary
 * names take their number from run.temp_directory once it is set; make_temp_directory only returns
 * the new path, so the caller has to store it there before names can agree with it.
 */
#include "common/run_files.h"

#include <random>

#include "common/text.h"
#include "platform/dos/clock.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr int temporary_numbers = 32768;

int run_number(const analysis_run& run) {
    if (const auto name = run.temp_directory.rfind("kur"); name != npos) {
        return leading_number(std::string_view{run.temp_directory}.substr(name + 3));
    }
    // The seed is the clock in seconds, so calls within one second give the same number; `attempt`
    // is what tells their names apart.
    std::minstd_rand generator{static_cast<std::minstd_rand::result_type>(dos::current_seconds())};
    return static_cast<int>(generator());
}

}  // namespace

dos::failure_handler report_as(analysis_run& run, std::string_view file_id) {
    // The handler may be called long after this function returns, so it keeps its own copy of the
    // id. It refers to `run`, which must outlive the file.
    return [&run, id = std::string{file_id}](dos::transfer direction, std::error_code error) {
        file_message(
            run, direction == dos::transfer::read ? file_problem::cannot_read : file_problem::cannot_write,
            id, error.message());
    };
}

dos::file open_file(analysis_run& run, std::string_view path, dos::access mode, file_problem problem,
                    std::string_view file_id) {
    dos::file file;
    const auto error = allocating("IO buffer error", [&] {
        return file.open(path, mode, report_as(run, file_id.empty() ? path : file_id));
    });
    if (error) {
        file_failure(run, problem, path, error);
    }
    return file;
}

void delete_work_file(analysis_run& run, std::string_view path, std::string_view file_id) {
    if (const auto error = dos::delete_file(path)) {
        file_message(run, file_problem::cannot_delete, file_id.empty() ? path : file_id, error.message());
    }
}

// The extension is appended as given, so it must bring its own dot.
std::string build_file_path(std::string_view directory, std::string_view file, std::string_view extension) {
    return dos::add_backslash(directory).append(dos::base_name(file)).append(extension);
}

std::string temporary_name(const analysis_run& run, std::string_view prefix, int attempt) {
    // The first remainder keeps the sum small, as the random number can be close to the largest
    // int. The second wraps round: 32767 with attempt 1 gives 00000, and 40000 with attempt 1
    // gives 07233.
    const int number = (run_number(run) % temporary_numbers + attempt) % temporary_numbers;
    return format("%s%5.5d", std::string{prefix}.c_str(), number);
}

temp_directory_result make_temp_directory(analysis_run& run, std::string_view prefix) {
    const auto working_directory = dos::current_directory();
    if (!working_directory) {
        run.console.show("Unable to get current working directory");
        return {};
    }
    std::string path;
    for (int attempt = 0; attempt < temporary_numbers; ++attempt) {
        path = dos::add_backslash(*working_directory) + temporary_name(run, prefix, attempt);
        const auto error = dos::make_directory(path);
        if (!error) {
            return {dos::add_backslash(path), true};
        }
        // These two errors are taken to mean that the name is in use, so the next number is tried.
        // Other errors end the search.
        if (error != std::errc::file_exists && error != std::errc::not_a_directory) {
            break;
        }
    }
    run.console.show(format("Unable to create temporary directory for %s", path.c_str()));
    // The path that failed goes back without a separator; `made` tells the caller not to use it.
    return {path, false};
}

dos::search_result find_programs(analysis_run& run, std::string_view pattern) {
    auto found = dos::find_files(pattern);
    for (const std::string& name : found.passed_over) {
        run.console.show("\nPassed over " + name + ": a program needs an 8.3 file name of its own.\n");
    }
    return found;
}

}  // namespace kur
