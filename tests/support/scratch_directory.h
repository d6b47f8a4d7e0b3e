// A short-named temporary directory that is the current directory while it lives, and files in it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kur::test {

class scratch_directory {
public:
    scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;
    ~scratch_directory();

    // The absolute path of something inside.
    std::string path(std::string_view relative) const;

    // Makes a directory inside whose absolute path has `length` characters, and gives that path.
    std::string make_directory_of_length(std::size_t length) const;

private:
    std::filesystem::path root_;
    std::filesystem::path earlier_;
};

// Makes the directories on the way, too.
void write_file(const std::filesystem::path& path, std::string_view contents);

// Throws when the file is not there.
std::string read_file(const std::filesystem::path& path);

// The names in a directory, ascending.
std::vector<std::string> names_in(const std::filesystem::path& directory);

// Everything below a directory by its relative path: each file with its contents, and each directory,
// with a separator at the end of its path, with nothing.
std::map<std::string, std::string> tree_of(const std::filesystem::path& directory);

std::vector<std::string> lines_of(std::string_view text);

}  // namespace kur::test
