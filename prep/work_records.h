// The records that only `kurprep` reads. Names in them are filled with blanks.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/record_fields.h"
#include "platform/dos/file.h"

namespace kur::prep {

// Two names of 9 bytes each:
//     calledep.cpf             called name, calling program
//     pgmstruc.psf, nha.nha    called program, calling program; a main program is paired with itself
//     cpt.cpt, work.wrk        program, a program from which it is reached (its root)
//     mainprog.mpg             program, main program
//     execprgm.wrk             main program, DD name or none
struct name_pair {
    static constexpr std::size_t size = 18;

    std::string encode() const;
    static name_pair decode(std::string_view record);
    bool operator==(const name_pair&) const = default;

    std::string first;
    std::string second;
};

// `<project>.wrk`: a name that can be called, and the program that answers to it.
struct entry_record {
    static constexpr std::size_t size = 19;

    std::string encode() const;
    static entry_record decode(std::string_view record);

    std::string entry_name;
    std::string program;
    bool has_other_entries = false;
};

enum class open_mode : char { never = ' ', input = 'I', output = 'O', update = 'U' };

// `pdifile.pdi`, and with a main program in place of the program `cobio.tmp` and `cobio.cio`.
struct DD_record {
    static constexpr std::size_t size = 17;

    std::string encode() const;
    static DD_record decode(std::string_view record);

    std::string program;
    std::string DD_name;
    open_mode mode = open_mode::never;
};

// `<project>.rs1`: how far the first pass has come.
struct file_positions_rec_prep {
    static constexpr std::size_t size = 118;

    std::string encode() const;
    static file_positions_rec_prep decode(std::string_view record);

    std::string program;  // the file name of the last one finished; empty when there is nothing to resume
    std::string temp_directory;
    std::int32_t log_length = 0;
    std::int32_t entry_points_length = 0;
    std::int32_t entries_length = 0;
    std::int32_t DD_names_length = 0;
    std::int32_t calls_length = 0;
    std::int32_t line_number = 0;
};

// The next pair that differs from `previous`.
std::optional<name_pair> read_distinct(dos::file& file, const name_pair& previous);

// The order in which the sort leaves names.
std::strong_ordering compare_names(std::string_view left, std::string_view right);

}  // namespace kur::prep
