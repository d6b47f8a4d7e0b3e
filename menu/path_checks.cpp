#include "menu/path_checks.h"

#include <algorithm>
#include <array>

#include "platform/dos/path.h"

namespace kur::menu {
namespace {

// Leaves room in an 80-byte field for the names that the programs put behind a directory.
constexpr std::size_t max_backslash_index = 51;
// That of C:\A\, the shortest directory below a root.
constexpr std::size_t min_backslash_index = 4;
constexpr std::size_t drive_length = 2;

std::size_t last_backslash_index(std::string_view path) {
    return dos::has_directory(path) ? dos::directory_part(path).size() - 1 : 0;
}

bool is_too_long(std::string_view path) {
    return last_backslash_index(path) > max_backslash_index || path.size() > prep_parms::max_path;
}

// A command fills just the fields that it uses, so an empty one is of no concern.
bool is_in_root_directory(std::string_view path) {
    const std::size_t missing_drive = dos::has_drive(path) ? 0 : drive_length;
    return !path.empty() && missing_drive + last_backslash_index(path) < min_backslash_index;
}

}  // namespace

bool check_paths(shell& menu) {
    const prep_parms& parms = menu.parms;
    const std::array<std::string_view, 6> paths{parms.project_file,  parms.COBOL_program, parms.copybook,
                                                parms.group_program, parms.view_to_load,  parms.view_to_show};
    if (std::any_of(paths.begin(), paths.end(), is_too_long)) {
        error_box(menu, "Path length error", "Paths exceed 51 bytes");
        return false;
    }
    if (std::any_of(paths.begin(), paths.end(), is_in_root_directory)) {
        error_box(menu, "Path error", "Root directory is not allowed");
        return false;
    }
    return true;
}

}  // namespace kur::menu
