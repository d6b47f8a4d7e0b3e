/*
 * Sets up a scratch project, runs an analysis program on it and reads back what the run left
 * behind. A test adds COBOL sources to the workspace, takes parameters from one of its builders
 * and passes them to a runner. The parameters reach the program through a file, and its console is
 * scripted. The readers then turn the view files and the log into values to compare, and they
 * throw on rows that are too short or have no number where one is due.
 */
#include "tests/support/workspace.h"

#include <map>

#include "common/text.h"
#include "parser/walk/expander.h"
#include "platform/dos/path.h"
#include "prep/preprocessor.h"
#include "tests/support/scripted_console.h"

namespace kur::test {
namespace {

// Quoted fields and empty ones, with commas between.
std::vector<std::string> fields_of(const std::string& line) {
    // Starting with one field and adding one per comma keeps empty fields, the last included:
    // 7,"A,B", gives 7, then A,B, then an empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            // The quote itself is dropped; it only decides whether a comma separates.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

run_result run(int (*program_main)(dos::console&), const prep_parms& parms) {
    // The program receives nothing but the console, so its parameters must be on disk before it
    // starts.
    write_parameters(parms);
    scripted_console console;
    const int exit_code = program_main(console);
    return {exit_code, console.screen};
}

prep_parms with_sources(const workspace& work, const std::string& program) {
    prep_parms parms;
    parms.project_file = work.path("PAY/PAY.prg");
    parms.COBOL_program = work.path("src/" + program + ".CBL");
    parms.copybook = work.path("cpy/ANY.CPY");
    return parms;
}

}  // namespace

std::string fixed_format(std::string_view text) {
    drop_prefix(text, "\n");
    std::string source;
    for (const std::string& line : lines_of(text)) {
        source += (starts_with_any(line, {"*", "-"}) ? "      " : "       ") + line + '\n';
    }
    return source;
}

workspace::workspace() {
    // Without copy options this takes the files directly in the directory and skips
    // subdirectories. The target is relative, so the scratch directory must already be current.
    std::filesystem::copy(KUR_SOURCE_DIR "/workdir", ".");
    std::filesystem::create_directory("src");
    std::filesystem::create_directory("cpy");
}

void workspace::add_program(const std::string& name, std::string_view body) const {
    // The two parts are formatted separately because only a line end at the very start is dropped;
    // joined first, the one opening a raw literal body would become a blank source line.
    write_file(path("src/" + name + ".CBL"),
               fixed_format("IDENTIFICATION DIVISION.\nPROGRAM-ID. " + name + ".\n") + fixed_format(body));
}

void workspace::add_copybook(const std::string& name, std::string_view text) const {
    write_file(path("cpy/" + name + ".CPY"), fixed_format(text));
}

prep_parms workspace::new_project() const {
    prep_parms parms = with_sources(*this, "ANY");
    parms.project_name = "PAY";
    // with_sources() has filled in an existing project's file, which a new project does not have.
    parms.project_file.clear();
    parms.project_new = true;
    return parms;
}

prep_parms workspace::parse_one(const std::string& program) const {
    prep_parms parms = with_sources(*this, program);
    parms.parse_one = true;
    return parms;
}

prep_parms workspace::parse_all() const {
    prep_parms parms = with_sources(*this, "ANY");
    parms.parse_all = true;
    return parms;
}

prep_parms workspace::parse_group() const {
    prep_parms parms = with_sources(*this, "ANY");
    // The constructor creates only `src` and `cpy`, so a test of groups has to provide `grp`
    // itself.
    parms.group_program = path("grp/ANY.CBL");
    parms.parse_group = true;
    return parms;
}

void write_parameters(const prep_parms& parms) {
    write_file(parameter_file_name, encode_prep_parms(parms));
}

run_result run_kurprep(const prep_parms& parms) {
    return run(prep::preprocessor_main, parms);
}

run_result run_kurexp(const prep_parms& parms) {
    return run(parser::expander_main, parms);
}

std::vector<element> read_elements(const std::string& prefix) {
    std::vector<element> elements;
    for (const std::string& line : lines_of(read_file(prefix + ".dat"))) {
        const auto field = fields_of(line);
        // The type is a single character, so its field must not be empty.
        elements.push_back({std::stoi(field.at(0)), field.at(1), field.at(2), std::stoi(field.at(3)),
                            std::string{trim_right(field.at(4))}, std::string{trim_right(field.at(5))},
                            field.at(6).at(0), std::stoi(field.at(7))});
    }
    return elements;
}

std::vector<relation> read_relations(const std::string& prefix) {
    // stoi() reads 000000 as 0, which this entry maps to "-". Any other number must occur in the
    // `.dat` of the same prefix, or at() throws.
    std::map<int, std::string> names{{0, "-"}};
    for (const element& known : read_elements(prefix)) {
        names[known.number] = known.name;
    }
    std::vector<relation> relations;
    for (const std::string& line : lines_of(read_file(prefix + ".prc"))) {
        const auto field = fields_of(line);
        relations.push_back({names.at(std::stoi(field.at(0))), names.at(std::stoi(field.at(1))), field.at(4),
                             field.at(2), std::stoi(field.at(3))});
    }
    return relations;
}

std::vector<std::string> read_messages(const std::string& prefix) {
    std::vector<std::string> messages;
    for (const std::string& line : lines_of(read_file(prefix + ".kur"))) {
        std::string_view text = line;
        if (starts_with_any(text, {"DATA ", "FILE ", "MEMO "})) {
            // Skips the blank after the four-letter key: "DATA 0002" becomes "DATA0002".
            messages.push_back(line.substr(0, 4) + line.substr(5, 4));
        } else if (drop_prefix(text, "\tSource Text: ")) {
            // Detail lines extend the latest message, so a key line must come before them. The
            // joining blank is added before trimming, so an empty source text leaves no trailing
            // blank.
            messages.back() += trim_right(' ' + std::string{text});
        } else if (drop_prefix(text, "\tFile ID:  ")) {
            messages.back() += ' ' + std::string{dos::file_name(text)};
        }
    }
    return messages;
}

}  // namespace kur::test
