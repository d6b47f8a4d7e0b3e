/*
 * Switches a reader into a copybook and back, carrying unfinished statement text across both ends.
 * follow_COPY() parses the statement into a member on its own stack frame, opens it, makes it the
 * reader's current member and lets the callback read it. Nested COPY statements come back here
 * through that callback, so the open members form a chain through `including_member`, which
 * is_open_above() searches for loops. hand_over() moves text between neighbours in the chain.
 */
#include "common/copy_members.h"

#include "common/replacing.h"
#include "common/run_files.h"
#include "common/statements.h"
#include "common/text.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr std::size_t max_member_name = 12;

std::string_view strip_directory(std::string_view name) {
    // For a bare drive prefix, "B:PAYREC" gives "PAYREC"; without a colon, npos + 1 is 0 and the
    // name stays whole.
    return dos::has_directory(name) ? dos::file_name(name) : name.substr(name.rfind(':') + 1);
}

// A library name behind OF or IN is ignored: there is one copybook directory.
void parse_COPY_statement(statement_reader& reader, CALL_save_member_info& member) {
    literal_list& literals = reader.member->literals;
    std::string text = reader.statement_buffer.substr(*reader.copy_statement);
    constexpr std::string_view SUPPRESS = " SUPPRESS ";
    if (const auto at = text.find(SUPPRESS); at != npos) {
        // Done before `operands` is taken, because that is a view into `text` and a later
        // replacement would shift what it shows.
        text.replace(at, SUPPRESS.size(), " ");
    }

    const auto operands = after_first_word(text);
    const std::string name =
        is_literal_token(operands) ? take_literal(literals, operands) : std::string{first_word(operands)};
    member.name = trim_right(strip_directory(name)).substr(0, max_member_name);

    if (const auto phrase = after(operands, " REPLACING ")) {
        auto pairs =
            allocating("save_REPLACING_text: node", [&] { return save_REPLACING_text(*phrase, literals); });
        // A faulty REPLACING phrase is reported, but the member is still read, with nothing to
        // replace.
        if (pairs) {
            member.REPLACING_list = std::move(*pairs);
        } else {
            data_message(reader.run, data_problem::bad_REPLACING, {member.name, "        "},
                         reader.statement_buffer);
        }
    }
}

// Tries `member.path` as it is, then with the extension ".cpy", which it keeps.
std::error_code open_copybook(analysis_run& run, CALL_save_member_info& member) {
    const auto open = [&] {
        return member.stream.open(member.path, dos::access::read, report_as(run, member.path));
    };
    const auto error = open();
    const auto extension = dos::extension(member.path);
    if (!error || extension.starts_with(".cpy")) {
        return error;
    }
    // "REC.TXT" becomes "REC.cpy", and "REC", whose extension has length 0, becomes "REC.cpy" as
    // well. The caller then sees the error of this second attempt only.
    member.path.replace(member.path.size() - extension.size(), npos, ".cpy");
    return open();
}

// Compares files rather than names: "A", "A.CPY" and "A.TXT" may all open the same one.
bool is_open_above(const CALL_save_member_info& member) {
    const std::string path = dos::upper_case(member.path);
    for (auto above = member.including_member; above != nullptr; above = above->including_member) {
        if (dos::upper_case(above->path) == path) {
            return true;
        }
    }
    return false;
}

// The loop test follows the opening because only then does `member.path` hold the name that was
// really opened, perhaps with ".cpy". The second pass skips the same members but reports nothing.
bool open_member(statement_reader& reader, CALL_save_member_info& member, const nesting_level& level) {
    const bool reports = reader.mode != reader_mode::second_pass;
    reader.copybook_path = std::string{dos::directory_part(reader.copybook_path)} + member.name;
    member.path = reader.copybook_path;
    const auto error = open_copybook(reader.run, member);
    if (!error && (level.too_deep() || is_open_above(member))) {
        if (reports) {
            report_statement(reader, data_problem::COPY_loop);
        }
        return false;
    }
    reader.copybook_path = member.path;
    if (error && reports) {
        file_message(reader.run, file_problem::not_found, member.path, error.message());
    }
    return !error;
}

// Puts words of `from` in front of those that `to` has not used yet.
void hand_over(std::string_view words, const CALL_save_member_info& from, CALL_save_member_info& to) {
    if (!words.empty()) {
        // Text up to `pending_token` is already used, so the words take its place and reading
        // restarts at 0. Their literals are copied along, since each member keeps its own list.
        // The next verb is reset because it belonged to the old text.
        to.logical_line_buffer.replace(0, to.pending_token, copy_literals(words, from.literals, to.literals));
        to.pending_token = 0;
        to.next_verb = {};
        to.logical_line_number = from.logical_line_number;
    }
}

// Outside every copybook, messages show blanks in place of the last one's name.
std::string without_name(std::string_view path) {
    // The directory has to survive, as open_member() takes it from here for the next COPY.
    return padded(dos::directory_part(path), path.size());
}

}  // namespace

void follow_COPY(statement_reader& reader, const std::function<void()>& read_member) {
    const nesting_level level{reader.run};
    CALL_save_member_info& including = *reader.member;
    CALL_save_member_info member;
    member.including_member = &including;

    // A copy, because reading the member overwrites the statement buffer.
    const std::string words_before = reader.statement_buffer.substr(0, *reader.copy_statement);
    parse_COPY_statement(reader, member);
    if (open_member(reader, member, level)) {
        hand_over(words_before, including, member);
        reader.member = &member;
        read_member();
        // Runs while the member is still current, so that its REPLACING list also reaches the
        // statement it left unfinished.
        replace_in_statement(reader);
        // `member` dies with this call, so the reader must be back on the including one before the
        // return.
        reader.member = &including;
        hand_over(reader.statement_buffer, member, including);
    } else if (!words_before.empty()) {
        // The period closes the words off, so that they do not run into the text behind the COPY
        // statement.
        hand_over(words_before + ". ", including, including);
        including.saved_line = reader.statement_line;
    }
    reader.copybook_path = reader.in_copybook() ? including.path : without_name(reader.copybook_path);
}

}  // namespace kur
