// Paths as text. Both `\` and `/` separate directories; nothing here touches the file system.
#pragma once

#include <string>
#include <string_view>

namespace dos {

bool has_directory(std::string_view path);

// The path up to and including its last separator; empty when it has none.
std::string_view directory_part(std::string_view path);

// What follows the last separator: "PAY.CBL".
std::string_view file_name(std::string_view path);

// The file name up to its first period: "PAY".
std::string_view base_name(std::string_view path);

// The file name from its last period on: ".CBL". Empty when the file name has no period.
std::string_view extension(std::string_view path);

// The directory with a separator at its end: the kind it already uses, or `/` when it uses none.
std::string add_backslash(std::string_view directory);

// Whether the text begins with a drive such as "C:".
bool has_drive(std::string_view path);

// Whether the name, put behind a directory, stays inside that directory.
bool is_plain_name(std::string_view name);

// ASCII upper case, the form in which file names (and COBOL words) are compared.
constexpr char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upper_case(std::string_view text);

}  // namespace dos
