// The parameter record in `kurprep.prs`: the menu writes it, and it is all that tells `kurprep` and
// `kurexp` what to do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kur {

inline constexpr std::string_view parameter_file_name = "kurprep.prs";

struct prep_parms {
    static constexpr std::size_t size = 496;
    // A path field is 80 bytes, its terminating NUL included.
    static constexpr std::size_t max_path = 79;

    std::string project_name;   // Project.New only; at most 8 characters
    std::string project_file;   // <project>.prg; empty for Project.New
    std::string COBOL_program;  // the program to parse, or any program of the COBOL directory
    std::string copybook;       // any copybook of the copybook directory
    std::string group_program;  // File.OpenGroup only: any program of the group's directory
    std::string view_to_load;
    std::string view_to_show;

    bool parse_one = false;     // File.Open
    bool parse_all = false;     // File.OpenAll
    bool parse_group = false;   // File.OpenGroup
    bool project_new = false;   // Project.New
    bool project_open = false;  // Project.Open
    bool view_new = false;      // View.New

    char reserved = '\0';  // means nothing to these programs, and is written back as it was read
};

// Every text must fit its field.
std::string encode_prep_parms(const prep_parms& parms);

// `record` holds prep_parms::size bytes.
prep_parms decode_prep_parms(std::string_view record);

}  // namespace kur
