/*
 * Rests on one scan back to the last separator: what remains is the directory part, and the file
 * name is the rest, so the two always join up to the whole path. Periods are looked for in the
 * file name alone, so one in a directory's name does not count.
 */
#include "platform/dos/path.h"

namespace dos {

bool has_directory(std::string_view path) {
    return !directory_part(path).empty();
}

std::string_view directory_part(std::string_view path) {
    while (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path.remove_suffix(1);
    }
    return path;
}

std::string_view file_name(std::string_view path) {
    return path.substr(directory_part(path).size());
}

std::string_view base_name(std::string_view path) {
    const auto name = file_name(path);
    return name.substr(0, name.find('.'));
}

std::string_view extension(std::string_view path) {
    const auto name = file_name(path);
    const auto period = name.rfind('.');
    // "A.B.C" has base name "A" but extension ".C".
    return period == std::string_view::npos ? std::string_view{} : name.substr(period);
}

std::string add_backslash(std::string_view directory) {
    std::string path{directory};
    if (!has_directory(directory)) {
        path += '/';
    } else if (!file_name(directory).empty()) {
        // "C:\DATA" takes the `\` after its drive.
        path += directory_part(directory).back();
    }
    return path;
}

bool has_drive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && upper_case(path[0]) >= 'A' && upper_case(path[0]) <= 'Z';
}

bool is_plain_name(std::string_view name) {
    // A colon is refused because "C:X" names a drive without any separator.
    return name.find_first_of("\\/:") == std::string_view::npos && name != "." && name != "..";
}

std::string upper_case(std::string_view text) {
    std::string upper{text};
    for (char& c : upper) {
        c = upper_case(c);
    }
    return upper;
}

}  // namespace dos
