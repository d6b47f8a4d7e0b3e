/*
 * Runs a statement_reader over a small program for the tests and turns what it reads into text
 * that can be compared. A `reading` writes the source to a file and opens it with the expanded
 * output; read_all() then collects the statements, going into each copied member where it stands.
 * Copybooks must be added before the statements are read. expect_statements() does all this for a
 * table of cases.
 */
#include "tests/common/reading.h"

#include "common/copy_members.h"
#include "common/run_files.h"
#include "common/statements.h"
#include "common/text.h"

namespace kur::test {
namespace {

// In the buffer a literal is a double quote and a number, so DISPLAY "1 becomes DISPLAY <A> when
// literal 1 is A. A literal can be taken once, so a statement must not be shown twice.
std::string shown_statement(statement_reader& reader) {
    std::string_view rest = reader.statement_buffer;
    // The reader has to leave single blanks between words; the check does not repair the text.
    EXPECT_EQ(rest, single_spaced(rest));
    std::string shown;
    for (auto quote = rest.find('"'); quote != npos; quote = rest.find('"')) {
        shown += rest.substr(0, quote);
        shown += '<' + take_literal(reader.member->literals, rest.substr(quote)) + '>';
        rest.remove_prefix(quote + 1 + leading_digits(rest.substr(quote + 1)).size());
    }
    return std::string{trim_right(shown.append(rest))};
}

// Calls itself for a member, so its statements land in `seen` between those around the COPY
// statement, which is not recorded itself.
void read_member(statement_reader& reader, std::vector<seen_statement>& seen) {
    // Keeps the division from before the read, because a division header changes it. PROCEDURE
    // DIVISION is thus not marked as a paragraph name, though it starts in area A.
    for (division before = reader.division_state; read_statement(reader); before = reader.division_state) {
        if (reader.copy_statement) {
            follow_COPY(reader, [&] { read_member(reader, seen); });
            continue;
        }
        const bool is_name = before == division::procedure && reader.area_flag == area::A;
        seen.push_back({shown_statement(reader) + (is_name ? ":" : ""), reader.statement_line,
                        reader.division_state, reader.verb_class, reader.verb_number});
    }
}

}  // namespace

reading::reading(std::string_view source, division start, reader_mode mode)
    : reader{run, mode, "src/PROG.CBL", "cpy/"} {
    // The source has to be on disk before the reader's stream can open it.
    write_file("src/PROG.CBL", source);
    reader.program.stream = open_file(run, "src/PROG.CBL", dos::access::read, file_problem::cannot_open);
    run.exp.stream = open_file(run, "TEST.exp", dos::access::create, file_problem::cannot_create);
    // Lets a test begin inside a division without writing its headers.
    reader.division_state = start;
}

std::vector<seen_statement> reading::read_all() {
    std::vector<seen_statement> seen;
    read_member(reader, seen);
    return seen;
}

texts reading::statements() {
    texts found;
    for (const seen_statement& statement : read_all()) {
        found.push_back(statement.text);
    }
    // Whatever is still in the buffer at the end is a statement without its period.
    if (!reader.statement_buffer.empty()) {
        found.push_back(shown_statement(reader) + "...");
    }
    return found;
}

texts reading::exp_lines() {
    // Lines still in the stream's buffer would be missing from the file.
    run.exp.stream.flush();
    return lines_of(read_file("TEST.exp"));
}

void expect_statements(division start, std::span<const reading_case> cases) {
    for (const reading_case& expected : cases) {
        SCOPED_TRACE(expected.source.substr(0, 200));
        // Each case gets a new program, so no literal, message or copybook carries over to the
        // next.
        reading program{fixed_format(expected.source), start};
        for (const auto& [name, text] : expected.copybooks) {
            program.work.add_copybook(name, text);
        }
        EXPECT_EQ(program.statements(), expected.statements);
        EXPECT_EQ(program.messages(), expected.messages);
    }
}

std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

}  // namespace kur::test
