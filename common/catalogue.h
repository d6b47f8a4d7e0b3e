// The message catalogue `kurxmsgs.dat`, which holds the text of every numbered message and decides
// which of them stop a run.
//
//     DATA0044 Error DATA %.4d: ...     the header: key, separator, text with a place for the number
//       ...                             explanation lines, for the log
//     DATA0044 Error DATA %.4d: ...     the header again marks the message fatal
//       ...                             its text for the screen
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kur {

// In the order of the catalogue.
enum class message_family { DATA, FILE, MEMO };

// Thrown when the catalogue cannot give a message.
struct catalogue_problem {
    std::string path;
    std::string_view problem;
};

struct catalogue_entry {
    std::string header;
    std::string explanation;
    bool fatal = false;
    std::string screen_text;
};

// Reads the file, from the current directory, when the first message is asked for.
class message_catalogue {
public:
    catalogue_entry find(message_family family, int number);

private:
    using line_iterator = std::vector<std::string>::const_iterator;

    void load();
    std::string header_text(const std::string& line) const;
    std::string take_explanation(line_iterator& line, message_family family) const;

    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace kur
