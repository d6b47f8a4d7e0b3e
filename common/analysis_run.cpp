/*
 * Ends a run by throwing `stop`, with or without a clean-up first. stop_with() shows its text and
 * throws at once, while stop_early() goes through terminate_early() before it throws.
 * confirm_quit() only returns the answer and leaves the stopping to its caller.
 */
#include "common/analysis_run.h"

#include "common/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/path.h"

namespace kur {

void stop_with(analysis_run& run, std::string_view text, exit_code code) {
    run.console.show(text);
    throw stop{code};
}

void terminate_early(analysis_run& run) {
    // Files are closed before the work files are deleted, since an open file may refuse deletion.
    const int closed = dos::close_all_files();
    delete_run_work_files(run);
    run.console.show(format("FILES CLOSED = %d\n", closed));
    run.console.show("KUR  SOURCE  CODE  EXPANDER -- TERMINATED EARLY\n");
}

void stop_early(analysis_run& run, exit_code code) {
    terminate_early(run);
    throw stop{code};
}

void delete_run_work_files(analysis_run& run) {
    const std::string& path = run.work_file_path;
    if (!path.empty()) {
        dos::delete_file(path);
        // The second name is built on the first one's stem: `wrk00001.wr2` less its 4-character
        // extension gives `wrk00001.WRK`.
        dos::delete_file(path.substr(0, path.size() - dos::extension(path).size()) + ".WRK");
    }
}

bool confirm_quit(dos::console& console) {
    for (;;) {
        console.show("\nQuit? Y/N\n");
        // A terminal that has gone away cannot say yes.
        switch (console.read_key().value_or('N')) {
            case 'Y':
            case 'y': return true;
            case 'N':
            case 'n': return false;
            default: break;
        }
    }
}

}  // namespace kur
