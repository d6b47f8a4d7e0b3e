// Directories, and the way from a DOS path to a file of this machine.
//
// A name matches without regard to case, an exact match first. To make that cheap each directory is
// listed once, and the listing is kept up to date with what this process creates and deletes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace dos {

// The path to give the operating system: no drive, `/` throughout, each name spelled as on disk.
// A name that does not exist stays as it is.
std::string native_path(std::string_view path);

// Adds a file that was just created to its directory's listing.
void note_created(const std::string& native);

// Drops all listings, so that what others did to the file system is seen. Each run begins with this.
void forget_directories();

// A run stays where it started, so this asks the system once between two calls of forget_directories().
std::optional<std::string> current_directory();

// Gives std::errc::file_exists only when a directory of that name is already there.
std::error_code make_directory(std::string_view path);
std::error_code remove_directory(std::string_view path);
std::error_code delete_file(std::string_view path);

// Puts `from` in the place of `to` in one step. Both lie in the same directory.
std::error_code replace_file(std::string_view from, std::string_view to);

struct search_result {
    std::vector<std::string> names;        // regular files, in upper case, ascending
    std::vector<std::string> passed_over;  // files that match but have no 8.3 name of their own
    std::error_code error;                 // set whenever `names` is empty
};

// Searches a directory. The file name of `pattern` may hold the wildcards `*` and `?`; "*.*" is every
// file and "*" every file without an extension.
search_result find_files(std::string_view pattern);

}  // namespace dos
