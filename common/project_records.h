// The two files through which `kurprep` hands a project to `kurexp`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kur {

// A record of `<project>.eps`: a name that can be called, and the program that answers to it.
struct eps_rec {
    static constexpr std::size_t size = 18;

    std::string entry_name;
    std::string program;
};

std::string encode_eps_rec(const eps_rec& record);
eps_rec decode_eps_rec(std::string_view record);

// A line of `<project>.prg`: a main program, alone or with one DD name that its call tree uses.
struct prg_rec {
    static constexpr std::size_t max_line = 78;

    std::string program;
    std::string DD_name;
};

// The line with its line end.
std::string encode_prg_rec(const prg_rec& record);

// Also takes a line edited by hand: any case and spacing, and a data-set name behind the DD name.
// Gives nothing for a line that is too long, has a field that is, or names a program by a path.
std::optional<prg_rec> parse_prg_record(std::string_view line);

}  // namespace kur
