// A short-named temporary directory that is the current directory while it lives, and files in it.
#pragma once

#include <filesystem>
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

std::vector<std::string> lines_of(std::string_view text);

}  // namespace kur::test
