/*
 * Lets paths in DOS spelling, with drive, backslashes and any case, find the files of a
 * case-sensitive disk. native_path() resolves a path one directory at a time through cached
 * listings, and the functions that change the disk correct those listings after each success.
 * Files created elsewhere must be told to note_created(), or a lookup in another case misses them.
 * find_files() reads its directory anew and takes just the directory's spelling from the cache.
 */
#include "platform/dos/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/dos/memory.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

// A multimap, because names that differ only in case share a key: Data.cbl and DATA.CBL both stand
// under DATA.CBL.
struct listing {
    std::string directory;                          // as on disk; empty or ending with `/`
    std::multimap<std::string, std::string> names;  // upper case -> as on disk
};

// The key is the directory as it was asked for, which may differ from the spelling on disk.
// References into a map survive later insertions, which listing_of() and native_path() rely on.
std::map<std::string, listing, std::less<>> listings;
std::optional<std::string> working_directory;  // as the first call of a run found it

std::error_code outcome(int result) {
    return result == 0 ? std::error_code{} : std::error_code{errno, std::generic_category()};
}

std::error_code read_names(listing& into) {
    const auto close = [](DIR* stream) { ::closedir(stream); };
    const std::unique_ptr<DIR, decltype(close)> stream{
        ::opendir(into.directory.empty() ? "." : into.directory.c_str())};
    if (!stream) {
        if (errno == ENOMEM) {
            // Going on would cache a directory that may be full of files as an empty one.
            fail_allocation();
        }
        return outcome(-1);
    }
    for (;;) {
        errno = 0;  // only this tells a failure from the end
        const dirent* entry = ::readdir(stream.get());
        if (entry == nullptr) {
            // At the end of the directory errno is still 0, which outcome() turns into success.
            return outcome(errno);
        }
        into.names.emplace(upper_case(entry->d_name), entry->d_name);
    }
}

// Tries the directory as spelled, and if that fails resolves its own name through its parent. For
// DATA/SRC/ on a disk with data/src, DATA/ fails too, the working directory gives data, and its
// listing gives src. Each step is shorter, and the recursion ends at the empty path or the root.
listing& listing_of(std::string_view directory) {
    if (const auto known = listings.find(directory); known != listings.end()) {
        return known->second;
    }
    listing found{std::string{directory}, {}};
    if (read_names(found) && directory.size() > 1) {
        found.directory = native_path(directory.substr(0, directory.size() - 1)) + '/';
        read_names(found);
    }
    // A directory that could not be read is cached as well, with no names, so names in it pass
    // through as given.
    return listings.emplace(directory, std::move(found)).first->second;
}

// The entry that answers to the name: the exact one, else the first in byte order.
auto find_entry(const listing& in, std::string_view name) {
    // For DATA.CBL, with Data.cbl and data.cbl on disk, the answer is Data.cbl, since capitals
    // come first in byte order.
    const auto [first, last] = in.names.equal_range(upper_case(name));
    auto best = in.names.end();
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second == name) {
            return entry;
        }
        if (best == in.names.end() || entry->second < best->second) {
            best = entry;
        }
    }
    return best;
}

// Drops the drive as well: C:\SRC\A.CBL becomes /SRC/A.CBL.
std::string with_slashes(std::string_view path) {
    std::string text{has_drive(path) ? path.substr(2) : path};
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// Directories spelled in two ways have two listings; a change is made known to both. The change is
// given each listing of the file's directory, and the file's name.
template <class Change>
void update_listings(std::string_view native, Change change) {
    const auto directory = directory_part(native);
    const auto name = native.substr(directory.size());
    for (auto& [spelling, known] : listings) {
        if (known.directory == directory) {
            change(known, name);
        }
    }
}

void note_deleted(const std::string& native) {
    update_listings(native, [](listing& known, std::string_view name) {
        // find_entry() may answer with a neighbour that differs in case. It must stay listed, so
        // the exact name is checked before erasing.
        if (const auto entry = find_entry(known, name); entry != known.names.end() && entry->second == name) {
            known.names.erase(entry);
        }
    });
}

void forget_directory(const std::string& native) {
    const std::string upper = upper_case(native) + '/';
    // A directory that was asked for before it existed has an empty listing, perhaps under another
    // case. Comparing in upper case removes that one too.
    std::erase_if(listings, [&](const auto& known) { return upper_case(known.second.directory) == upper; });
}

std::string_view without_final_separator(std::string_view path) {
    // A lone separator is the root and is kept.
    return path.size() > 1 && file_name(path).empty() ? path.substr(0, path.size() - 1) : path;
}

// What cannot be examined is given the benefit of the doubt, so that using it reports the failure.
bool has_type(const std::string& native, mode_t type) {
    struct stat status {};
    // stat() follows links, so a link to a regular file counts as one. A link that leads nowhere
    // or in a circle has no type.
    return ::stat(native.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) == type
                                                : errno != ENOENT && errno != ELOOP;
}

struct split_name {
    std::string_view stem;
    std::string_view type;  // the extension without its period
};

split_name split(std::string_view name) {
    const auto dotted = extension(name);
    // The period is skipped only if there is one, because substr() throws for a start behind the
    // end.
    return {name.substr(0, name.size() - dotted.size()), dotted.substr(dotted.empty() ? 0 : 1)};
}

// `*` stands for the rest of the field and `?` for one character or none.
bool field_matches(std::string_view pattern, std::string_view field) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') {
            return true;
        }
        // A pattern of A? fits A and AB, but not ABC, which fails the length test after the loop.
        if (pattern[i] != '?' && (i >= field.size() || pattern[i] != field[i])) {
            return false;
        }
    }
    return field.size() <= pattern.size();
}

bool fits_8_3(std::string_view name) {
    const auto allowed = [](std::string_view field) {
        return std::all_of(field.begin(), field.end(), [](char c) {
            constexpr std::string_view reserved = "\"*+,./:;<=>?[\\]|\x7F\xFF";
            // The cast keeps bytes above 127 from being negative and falling below the space. The
            // period is reserved, so a name with two of them does not fit.
            return static_cast<unsigned char>(c) > ' ' && reserved.find(c) == std::string_view::npos;
        });
    };
    const auto [stem, type] = split(name);
    return !stem.empty() && stem.size() <= 8 && type.size() <= 3 && allowed(stem) && allowed(type);
}

}  // namespace

std::string native_path(std::string_view path) {
    std::string slashed;  // only a path with a drive or a backslash needs a copy of its own
    if (has_drive(path) || path.find('\\') != std::string_view::npos) {
        slashed = with_slashes(path);
        path = slashed;
    }
    const auto directory_path = directory_part(path);
    const auto name = path.substr(directory_path.size());
    const listing& directory = listing_of(directory_path);
    const auto entry = find_entry(directory, name);
    // A name that is not on disk is kept as given, so the result can also be used to create the
    // file.
    const std::string_view on_disk = entry == directory.names.end() ? name : std::string_view{entry->second};
    std::string native;
    native.reserve(directory.directory.size() + on_disk.size());
    return native.append(directory.directory).append(on_disk);
}

void note_created(const std::string& native) {
    update_listings(native, [](listing& known, std::string_view name) {
        if (const auto entry = find_entry(known, name); entry == known.names.end() || entry->second != name) {
            known.names.emplace(upper_case(name), name);
        }
    });
}

void forget_directories() {
    listings.clear();
    working_directory.reset();
}

std::optional<std::string> current_directory() {
    if (!working_directory) {
        std::error_code error;
        auto directory = std::filesystem::current_path(error).string();
        if (error == std::errc::not_enough_memory) {
            fail_allocation();
        }
        if (!error) {
            // A failure is not stored, so the next call asks the system again.
            working_directory = std::move(directory);
        }
    }
    return working_directory;
}

std::error_code make_directory(std::string_view path) {
    const std::string native = native_path(without_final_separator(path));
    const auto error = outcome(::mkdir(native.c_str(), 0777));
    if (!error) {
        note_created(native);
        // Has to come before the next line, because it would remove the new listing as well.
        forget_directory(native);
        listings[native + '/'].directory = native + '/';  // known to be empty
    } else if (error == std::errc::file_exists && !has_type(native, S_IFDIR)) {
        // A directory that is already there keeps the error file_exists, so the caller can tell
        // the two cases apart.
        return std::make_error_code(std::errc::not_a_directory);
    }
    return error;
}

std::error_code remove_directory(std::string_view path) {
    const std::string native = native_path(without_final_separator(path));
    const auto error = outcome(::rmdir(native.c_str()));
    if (!error) {
        note_deleted(native);
        forget_directory(native);
    }
    return error;
}

std::error_code delete_file(std::string_view path) {
    const std::string native = native_path(path);
    const auto error = outcome(::unlink(native.c_str()));
    if (!error) {
        note_deleted(native);
    }
    return error;
}

std::error_code replace_file(std::string_view from, std::string_view to) {
    const std::string source = native_path(from);
    const std::string target = native_path(to);
    const auto error = outcome(::rename(source.c_str(), target.c_str()));
    if (!error) {
        // Deleted before created: if both paths name the same file, its entry is there again at
        // the end.
        note_deleted(source);
        note_created(target);
    }
    return error;
}

search_result find_files(std::string_view pattern) {
    const std::string text = with_slashes(pattern);
    const std::string wildcards = upper_case(file_name(text));
    const split_name wanted = split(wildcards);

    listing directory{listing_of(directory_part(text)).directory, {}};
    search_result found;
    found.error = read_names(directory);
    if (found.error) {
        return found;
    }
    for (const auto& [upper, name] : directory.names) {
        const split_name actual = split(upper);
        if (!field_matches(wanted.stem, actual.stem) || !field_matches(wanted.type, actual.type) ||
            !has_type(directory.directory + name, S_IFREG)) {
            continue;
        }
        // Of two files that differ only in case, just one answers to the upper-case name.
        if (fits_8_3(upper) && find_entry(directory, upper)->second == name) {
            // Given in upper case, as DATA.CBL for Data.cbl; native_path() leads back to the file.
            // The map's order makes the names come sorted.
            found.names.push_back(upper);
        } else {
            found.passed_over.push_back(name);
        }
    }
    // The error tells of `names` alone; `passed_over` may still hold files.
    if (found.names.empty()) {
        found.error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return found;
}

}  // namespace dos
