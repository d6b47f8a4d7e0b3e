/*
 * Gives a test an empty current directory and helpers to fill and inspect it. The constructor
 * moves the whole process there and the destructor moves it back, so two such objects must end in
 * the reverse order of their making. Files are read and written as raw bytes, which lets tests
 * compare records that hold NULs.
 */
#include "tests/support/scratch_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dos/directory.h"

namespace kur::test {

namespace fs = std::filesystem;

// The old directory is noted before the move, or there would be no way back.
scratch_directory::scratch_directory() : earlier_{fs::current_path()} {
    // Not TMPDIR: the parameter and restart records have room for short paths only.
    std::string name = "/tmp/t-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error{"cannot make a scratch directory"};
    }
    root_ = name;
    fs::current_path(root_);
    dos::forget_directories();
}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    // Leaves the directory before deleting it. Errors are dropped, because a destructor must not
    // throw.
    fs::current_path(earlier_, ignored);
    fs::remove_all(root_, ignored);
}

std::string scratch_directory::path(std::string_view relative) const {
    return (root_ / relative).string();
}

std::string scratch_directory::make_directory_of_length(std::size_t length) const {
    const std::string directory = path("");
    // `directory` ends with a separator and has 14 characters, so a length of 20 adds six. A
    // length below 14 would wrap around and make the string constructor throw.
    const std::string made = directory + std::string(length - directory.size(), 'd');
    fs::create_directory(made);
    return made;
}

void write_file(const fs::path& path, std::string_view contents) {
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream{path, std::ios::binary} << contents;
    dos::forget_directories();
}

std::string read_file(const fs::path& path) {
    const std::ifstream file{path, std::ios::binary};
    if (!file) {
        throw std::runtime_error{"cannot read " + path.string()};
    }
    std::ostringstream contents;
    // An empty file sets the fail bit of `contents`, but the result is still the correct empty
    // string.
    contents << file.rdbuf();
    return contents.str();
}

std::vector<std::string> names_in(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{directory}) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> tree_of(const fs::path& directory) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator{directory}) {
        const std::string name = fs::relative(entry.path(), directory).string();
        if (entry.is_directory()) {
            // The lookup alone inserts the name with an empty value.
            tree[name + '/'];
        } else {
            tree[name] = read_file(entry.path());
        }
    }
    return tree;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string{text}};
    // A newline at the end adds no empty line, but blank lines in between are kept.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kur::test
