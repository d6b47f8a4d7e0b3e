/*
 * Builds COBOL test programs, runs the analyser on them and turns the files it leaves into texts
 * that tests can compare. program_with makes the source, analyse runs kurprep and then kurexp, and
 * relations_of_PARA, place_of and message_places read the results, so they need a finished run.
 * expect_relations takes a whole table of statements through these steps.
 */
#include "tests/parser/verbs/relation_table.h"

#include <gtest/gtest.h>

#include <map>

#include "common/text.h"
#include "platform/dos/path.h"
#include "tests/support/child_process.h"

namespace kur::test {
namespace {

const std::string view_files = "PAY/MAIN";

// In area B, on as many lines as it takes.
std::string wrapped(std::string_view statements) {
    // Area B is 61 columns wide, which makes 65 with the four blanks in front; the last one is
    // left for the full stop. A word longer than a line is not split.
    constexpr std::size_t last_column = 64;
    std::string text;
    std::string line = "   ";
    for (const std::string_view word : words(statements)) {
        if (line.size() + 1 + word.size() > last_column) {
            text += std::exchange(line, "   ") + '\n';
        }
        (line += ' ') += word;
    }
    return text + line + ".\n";
}

// Maps element numbers to names, with 0 for no element. A prefix tells a CALL from the program it
// names, and repeated names are counted: three elements Z become Z, Z#2 and Z#3.
std::map<int, std::string> unique_names() {
    std::map<int, std::string> names{{0, none}};
    std::map<std::string, int> uses;
    for (const element& known : read_elements(view_files)) {
        const std::string name = known.type == 'C' ? "CALL " + known.name : known.name;
        const int use = ++uses[name];
        names[known.number] = use == 1 ? name : name + '#' + std::to_string(use);
    }
    return names;
}

// What is dropped here never reaches a test, so an expected row with a code such as O2 could not
// match.
bool repeats_a_reference(const relation& written) {
    return written.from.starts_with('_') || is_one_of(written.code, {"P2", "G2", "A2", "I2", "O2", "M2"});
}

template <class Relation>
std::vector<std::string> as_texts(const std::vector<Relation>& relations) {
    std::vector<std::string> texts;
    for (const Relation& each : relations) {
        texts.push_back(std::string{each.from} + ' ' + std::string{each.to} + " [" + std::string{each.code} +
                        ']');
    }
    return texts;
}

void run_to_normal_end(const std::string& program, const prep_parms& parms) {
    const run_result result = run_program(program, parms);
    EXPECT_EQ(result.exit_code, 0) << result.screen;
}

}  // namespace

// The declarations must end with a line break. P1 to P3 are empty targets for procedure
// references, and PARA comes last so that the statements belong to it.
std::string program_with(std::string_view declarations, std::string_view statements) {
    return std::string{declarations} + "PROCEDURE DIVISION.\nP1.\nP2.\nP3.\nPARA.\n" + wrapped(statements);
}

void analyse(const workspace& work) {
    run_to_normal_end("kurprep", work.new_project());
    run_to_normal_end("kurexp", work.parse_one("MAIN"));
}

// The SH relation of PARA empties the list, so what came before that paragraph is gone, while
// everything behind it stays, relations of called programs included.
std::vector<relation> relations_of_PARA() {
    const auto names = unique_names();
    const auto lines = lines_of(read_file(view_files + ".prc"));
    std::vector<relation> relations;
    auto line = lines.begin();
    // The .prc lines and the relations list the same entries in the same order, so both advance
    // together. Counted from 0, the two element numbers begin at positions 1 and 10.
    for (relation written : read_relations(view_files)) {
        const std::string_view numbers = *line++;  // "000012","000034",...
        written.from = names.at(leading_number(numbers.substr(1)));
        written.to = names.at(leading_number(numbers.substr(10)));
        if (written.from == "PARA" && written.code == "SH") {
            relations.clear();
        } else if (!repeats_a_reference(written)) {
            relations.push_back(written);
        }
    }
    return relations;
}

void expect_relations(std::string_view declarations, const std::vector<relation_case>& cases) {
    const workspace work;
    work.add_program("MAIN", program_with(declarations, "CONTINUE"));
    // One preparation serves all rows: each row then replaces MAIN and repeats only the kurexp
    // step.
    run_to_normal_end("kurprep", work.new_project());
    for (const relation_case& each : cases) {
        SCOPED_TRACE(each.statement.substr(0, 200));
        work.add_program("MAIN", program_with(declarations, each.statement));
        run_to_normal_end("kurexp", work.parse_one("MAIN"));
        EXPECT_EQ(as_texts(relations_of_PARA()), as_texts(each.relations));
        // A row without messages demands that there are none.
        EXPECT_EQ(read_messages(view_files), each.messages);
    }
}

std::string place_of(const relation& written) {
    const std::string number = "\",\"" + std::string{six_digits(written.line)} + "\",\"";
    // Member and line number are both needed, since the file lists several members. A miss comes
    // back as text, so that a failed comparison shows it.
    for (const std::string& line : lines_of(read_file(view_files + ".exp"))) {
        if (const auto text = after(line, number); text && line.starts_with('"' + written.member)) {
            return written.member + ": " +
                   std::string{trim_right(trim_left(text->substr(0, text->rfind('"'))))};
        }
    }
    return written.member + " has no line " + std::to_string(written.line);
}

std::vector<std::string> message_places() {
    std::vector<std::string> places;
    for (const std::string& line : lines_of(read_file(view_files + ".kur"))) {
        // A DATA line has to come first, because the lines behind it are appended to the last
        // entry, giving for example DATA0002 MAIN.CBL|BOOK.cpy|2.
        std::string_view text = line;
        if (drop_prefix(text, "DATA ")) {
            places.push_back("DATA" + std::string{leading_digits(text)} + ' ');
        } else if (drop_prefix(text, "\tProgram ID:  ")) {
            places.back() += dos::file_name(text);
        } else if (drop_prefix(text, "\tCopy book:   ") || drop_prefix(text, "\tLine Number: ")) {
            (places.back() += '|') += trim_right(text);
        }
    }
    return places;
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

}  // namespace kur::test
