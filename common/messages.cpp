/*
 * Turns a numbered problem into log and screen text, and ends the run when the catalogue calls it
 * fatal. The public message functions format the context and pass it to `report`, which looks up
 * the wording, logs it and, if fatal, shows it and stops. Stopping is an exception that unwinds to
 * `run_to_end`, where it becomes the exit code. `explained` in the run remembers which
 * explanations have been logged.
 */
#include "common/messages.h"

#include "common/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/memory.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr std::size_t max_DOS_text = 49;
constexpr std::size_t max_source_text = 500;
constexpr int allocation_failed = 1;

struct message {
    message_family family;
    int number;
    std::string log_context;
    std::string screen_context;
};

// There is no return behind the handler: `stop_early` has to leave by an exception, so a caller
// gets an entry or does not go on.
catalogue_entry look_up(analysis_run& run, const message& raised) {
    try {
        return run.catalogue.find(raised.family, raised.number);
    } catch (const catalogue_problem& failure) {
        run.console.show("\n" + failure.path + " " + std::string{failure.problem} + "\n");
        run.console.show("\nPlease notify Quellmark Software, Ltd. of missing/incompatible message file");
        run.console.show("\nSee document files for address");
        stop_early(run);
    }
}

void show_pointer_line(analysis_run& run, message_family family) {
    const bool between_programs = family == message_family::FILE && run.current_program_id == "kurprep";
    run.console.show(format(between_programs ? "See %s.kur file in application ID directory."
                                             : "See %s.kur file in project directory.",
                            run.log_name.c_str()));
}

void log_source_excerpt(analysis_run& run) {
    if (run.exp.stream.is_open()) {
        write_log(run, source_excerpt(run.exp.ring));
    }
}

void report(analysis_run& run, const message& raised) {
    const catalogue_entry entry = look_up(run, raised);
    write_log(run, entry.header);
    // MEMO is tested first, so it is explained each time and not recorded. For the others
    // `emplace` both records the pair and tells whether it is new, so the second DATA 17 is logged
    // without its explanation.
    if (raised.family == message_family::MEMO || run.explained.emplace(raised.family, raised.number).second) {
        write_log(run, entry.explanation);
    }
    write_log(run, raised.log_context);
    // A message that is not fatal ends here, having gone through `write_log` alone.
    if (!entry.fatal) {
        return;
    }

    run.console.show(entry.screen_text + raised.screen_context);
    if (run.log_stream.is_open()) {
        if (raised.family != message_family::MEMO) {
            log_source_excerpt(run);
        }
        // Flushed before the user is pointed to the file, so that it holds the message by then.
        run.log_stream.flush();
        show_pointer_line(run, raised.family);
    }
    stop_early(run);
}

// When there is no memory even for MEMO 1.
int end_without_memory(analysis_run& run) {
    run.console.show("\nOut of memory.\n");
    return static_cast<int>(exit_code::stopped);
}

}  // namespace

void data_message(analysis_run& run, data_problem number, const source_place& place,
                  std::string_view source_text) {
    const std::string context = format("\tProgram ID:  %s\n\tCopy book:   %s\n\tLine Number: %d\n",
                                       std::string{place.program}.c_str(),
                                       std::string{dos::file_name(place.copybook)}.c_str(), place.line);
    // Cuts a long statement to its first 500 characters, in the log only; the screen gets the
    // context without source text.
    const std::string text{source_text.substr(0, max_source_text)};
    report(run, {message_family::DATA, static_cast<int>(number), context + "\tSource Text: " + text + "\n\n",
                 context + "\n"});
}

void file_message(analysis_run& run, file_problem number, std::string_view file_id,
                  std::string_view DOS_text) {
    const std::string context = format("\tFile ID:  %s\n\tDOS Text: %s\n\n", std::string{file_id}.c_str(),
                                       std::string{DOS_text.substr(0, max_DOS_text)}.c_str());
    report(run, {message_family::FILE, static_cast<int>(number), context, context});
}

void file_failure(analysis_run& run, file_problem number, std::string_view file_id, std::error_code error) {
    // If the catalogue calls this problem fatal, the run stops inside this call. The lines below
    // are for an entry that is not fatal, and keep the promise not to return.
    file_message(run, number, file_id, error.message());
    run.console.show("\n" + std::string{file_id} + ": " + error.message() + "\n");
    stop_early(run);
}

void memo_message(analysis_run& run, std::string_view text) {
    const char* program = run.current_program_id.c_str();
    report(run, {message_family::MEMO, allocation_failed,
                 format("\n\tProgram ID: %s\n\tDOS message: %s\n\n", program, std::string{text}.c_str()),
                 format("\n\tProgram ID:  %s\n", program)});
    // Reached only if the catalogue does not mark MEMO 1 as fatal.
    stop_early(run);
}

std::error_code open_log(analysis_run& run, std::string_view path, dos::access mode) {
    // The handler keeps a reference to `run` and is called on later writes, so `run` must outlive
    // the open log. It reports through `stop_with` and not through `report`, which would write to
    // the failing log again.
    return run.log_stream.open(path, mode, [&run](dos::transfer, std::error_code error) {
        stop_with(run, format("Unable to write to .kur file: %s", error.message().c_str()),
                  exit_code::stopped);
    });
}

void write_log(analysis_run& run, std::string_view text) {
    if (run.log_stream.is_open()) {
        run.log_stream.write(text);
    } else {
        // Lets messages raised before the log is opened still be seen.
        run.console.show(text);
    }
}

void clear_explained_flags(analysis_run& run) {
    run.explained.clear();
}

int run_to_end(analysis_run& run, const char* program, const std::function<void()>& body) {
    dos::forget_directories();
    // Must be taken before the body runs and outside the `try`, so that memory is set aside while
    // there still is some.
    const dos::memory_reserve reserve;
    // Not thrown: an exception may need the very memory that is missing.
    if (!reserve.held()) {
        return end_without_memory(run);
    }
    try {
        // Two levels are needed: `memo_message` itself throws `stop`, or `bad_alloc` if memory is
        // still short, and handlers beside the one that calls it would not catch either.
        try {
            allocating(program, body);
        } catch (const out_of_memory& failure) {
            // The reserve and the unwinding have given back memory, so the message is likely to get through.
            memo_message(run, failure.what);
        }
    } catch (const stop& stopped) {
        return static_cast<int>(stopped.code);
    } catch (const std::bad_alloc&) {
        return end_without_memory(run);
    }
    return static_cast<int>(exit_code::normal_end);
}

}  // namespace kur
