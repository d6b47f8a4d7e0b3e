/*
 * Writes the input out as source files and runs both analysis programs over them, the second only
 * if the first succeeded.
 */
#include "tests/fuzz/analysis.h"

#include "common/text.h"

namespace kur::test {

std::optional<std::string> analyse_input(const workspace& work, std::string_view input) {
    // Without a form feed the whole rest goes into the current file, and the files after it are
    // written empty.
    for (const char* path : {"src/MAIN.CBL", "cpy/BOOK.CPY", "src/SUB.CBL"}) {
        write_file(path, input.substr(0, input.find('\f')));
        input = after(input, "\f").value_or("");
    }
    // The first run makes `PAY`, so it is counted beforehand; any other new entry is a leftover.
    const auto entries_before = names_in(".").size() + (std::filesystem::exists("PAY") ? 0 : 1);

    run_result result = run_kurprep(work.new_project());
    if (result.exit_code == 0) {
        // MAIN is to be parsed even when its text makes it no main program.
        if (const std::string project = read_file("PAY/PAY.prg"); !project.starts_with("MAIN ")) {
            write_file("PAY/PAY.prg", "MAIN\n" + project);
        }
        result = run_kurexp(work.parse_all());
    }
    if (result.exit_code != 0 || names_in(".").size() != entries_before) {
        return result.screen;
    }
    return std::nullopt;
}

}  // namespace kur::test
