// The external sort, for files of fixed-length records of any size, in constant memory.
#pragma once

#include <cstddef>
#include <string>

#include "common/analysis_run.h"
#include "common/record_fields.h"

namespace kur {

// The key is the first field followed by the second up to its first blank, with NUL counting as a
// blank, compared as unsigned bytes.
struct sort_layout {
    std::size_t record_length;  // 1 to 100
    field first_key;
    field second_key{0, 0};
};

// Sorts `input` into `output`, which may be the same file, and shows its progress. Records with equal
// keys come out in a repeatable order, but not in that of the input. No record may begin with the byte
// 0xFF. Every failure stops the run.
void kursort(analysis_run& run, const std::string& input, const std::string& output,
             const sort_layout& layout);

// Sorts in place a file that a resumed run will need: whenever the process dies, the file is whole.
void kursort_atomically(analysis_run& run, const std::string& path, const sort_layout& layout);

// For a resumed run: removes the directory of a sort that was under way when the process was killed.
void remove_abandoned_sort(const analysis_run& run);

}  // namespace kur
