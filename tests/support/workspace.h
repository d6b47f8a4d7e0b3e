// A working directory with a project PAY, whose programs lie in `src` and whose copybooks in `cpy`, and
// the two analysis programs run in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/prep_parms.h"
#include "tests/support/scratch_directory.h"

namespace kur::test {

// Fixed format from text whose lines begin at column 8. A line that begins with '*' or '-' has that
// character in column 7. A line end at the very start is dropped, as suits a raw string literal.
std::string fixed_format(std::string_view text);

struct run_result {
    int exit_code;
    std::string screen;
};

// A line of `.dat`.
struct element {
    int number;
    std::string name;
    std::string program;
    int line;
    std::string source_member;
    std::string copybook;
    char type;
    int offset;
};

// A line of `.prc`, with the elements' names in place of their numbers; "-" stands for 000000.
struct relation {
    std::string from;
    std::string to;
    std::string code;
    std::string member;
    int line;
};

class workspace : public scratch_directory {
public:
    // With the files of an installed working directory, but without the programs.
    workspace();

    // `src/NAME.CBL`: the IDENTIFICATION DIVISION, in two lines, and then `body` in fixed_format().
    void add_program(const std::string& name, std::string_view body) const;
    // `cpy/NAME.CPY`
    void add_copybook(const std::string& name, std::string_view text) const;

    // What the menu would ask for. The group's directory is `grp`.
    prep_parms new_project() const;
    prep_parms parse_one(const std::string& program) const;
    prep_parms parse_all() const;
    prep_parms parse_group() const;
};

void write_parameters(const prep_parms& parms);

// These write the parameters and run the program within this process.
run_result run_kurprep(const prep_parms& parms);
run_result run_kurexp(const prep_parms& parms);

// `prefix` is the view files' path without the extension, such as "PAY/MAIN".
std::vector<element> read_elements(const std::string& prefix);
std::vector<relation> read_relations(const std::string& prefix);

// The messages of a log, each as its key and its source text or file name: "DATA0002 NO-SUCH-ITEM".
std::vector<std::string> read_messages(const std::string& prefix);

}  // namespace kur::test
