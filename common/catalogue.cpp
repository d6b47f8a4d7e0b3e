/*
 * Looks up numbered messages in a text file that is read into memory once and then searched from
 * the top for each message. find() walks one iterator through an entry: header_text() turns a
 * header into readable text, and take_explanation() moves the iterator on to the line that ends
 * the explanation. A catalogue that is missing, unreadable, badly formed or lacks the number ends
 * in a thrown catalogue_problem.
 */
#include "common/catalogue.h"

#include <array>

#include "common/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"

namespace kur {
namespace {

constexpr std::array family_words{"DATA", "FILE", "MEMO"};
constexpr std::size_t family_width = 4;
constexpr std::size_t number_width = 4;
constexpr std::size_t text_column = family_width + number_width + 1;
constexpr std::size_t max_line = 99;  // with its line end; what is longer counts as a further line
constexpr std::size_t max_physical_line = 65536;

// An explanation ends at the next line that starts with its own family's word or the following
// family's. MEMO is last and has only its own word, so an explanation line must not begin with one
// of these words.
bool ends_explanation(std::string_view line, message_family family) {
    const auto own = static_cast<std::size_t>(family);
    return line.starts_with(family_words[own]) ||
           (own + 1 < family_words.size() && line.starts_with(family_words[own + 1]));
}

}  // namespace

void message_catalogue::load() {
    path_ = dos::add_backslash(dos::current_directory().value_or(".")) + "kurxmsgs.dat";
    const auto unreadable = [this](dos::transfer, std::error_code) {
        throw catalogue_problem{path_, "read error - not able to write messages"};
    };
    dos::file file;
    if (file.open(path_, dos::access::read, unreadable)) {
        throw catalogue_problem{path_, "missing - not able to write messages"};
    }
    std::vector<std::string> lines;
    while (const auto text = file.read_line(max_physical_line)) {
        const std::string line = std::string{*text} + '\n';
        // A line of 150 characters becomes 151 with its line end and is stored as pieces of 99 and
        // 52. Each piece is later tested for a key like a line of its own.
        for (std::size_t start = 0; start < line.size(); start += max_line) {
            lines.push_back(line.substr(start, max_line));
        }
    }
    // Stored only after the whole file has been read, so a load that throws leaves `lines_` empty
    // and the next find() tries again.
    lines_ = std::move(lines);
}

std::string message_catalogue::header_text(const std::string& line) const {
    const auto placeholder = line.find("%.4d");
    if (placeholder == npos) {
        throw catalogue_problem{path_, "kurxmsgs.dat format error"};
    }
    // The placeholder is as long as the number, 4 characters. "DATA0044 Error DATA %.4d: x" first
    // gets its own "0044" filled in, then loses its 9-character front: "Error DATA 0044: x".
    return std::string{line}
        .replace(placeholder, number_width, line, family_width, number_width)
        .substr(text_column);
}

std::string message_catalogue::take_explanation(line_iterator& line, message_family family) const {
    std::string text;
    for (; line != lines_.end() && !ends_explanation(*line, family); ++line) {
        text += *line;
    }
    return text;
}

catalogue_entry message_catalogue::find(message_family family, int number) {
    if (lines_.empty()) {
        load();
    }
    const std::string key = format("%s%.4d", family_words[static_cast<std::size_t>(family)], number);
    auto line = std::find_if(lines_.cbegin(), lines_.cend(),
                             [&](const std::string& text) { return text.starts_with(key); });
    if (line == lines_.end()) {
        throw catalogue_problem{path_, "no match - not able to find message"};
    }

    catalogue_entry entry;
    entry.header = header_text(*line++);
    entry.explanation = take_explanation(line, family);
    // take_explanation() has stopped at the next header or the end; the same key there again means
    // fatal.
    entry.fatal = line != lines_.end() && line->starts_with(key);
    if (entry.fatal) {
        entry.screen_text = header_text(*line++);
        entry.screen_text += take_explanation(line, family);
    }
    return entry;
}

}  // namespace kur
