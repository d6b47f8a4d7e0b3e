// The element files of one program, in the run's temporary directory:
//
//     .mst   a header line, then the element records in source order
//     .idx   the same records, while the DATA DIVISION is read
//     .inx   .idx sorted by name, when the DATA DIVISION has ended
//     .ifi   the block index over .inx
//
// Lookups work on a copy of `.mst` and `.inx` in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/messages.h"
#include "parser/index/element_record.h"
#include "platform/dos/file.h"

namespace kur::parser {

class element_files {
public:
    // `prefix` is the files' path without the extension.
    element_files(analysis_run& run, std::string prefix) : run_{run}, prefix_{std::move(prefix)} {}

    void create(const std::string& source_path);

    // Gives out the next place in `.mst`. Records must be written in the order of their places.
    std::int32_t take_position();
    void write(const element_record& record);

    // Ends the writing, and builds and loads the index. False when that failed; nothing is found then.
    bool sort_element_index(const source_place& place);

    // Gives back the memory of the lookups, and takes it again.
    void unload();
    void load();

    // In source order: the subordinates of a group follow it.
    std::span<const element_record> records() const { return records_; }

    // Of several elements with one name, the first in the sorted index. Null when there is none.
    const element_record* find(std::string_view name) const;
    const element_record* find(element_number number) const;

    // Deletes those of the files that exist.
    void delete_work_indexes();

private:
    dos::file create_file(const char* extension, std::string_view file_id);
    dos::file reopen(const char* extension);
    void build_inx_file_index(dos::file& sorted, const source_place& place);

    analysis_run& run_;
    const std::string prefix_;
    std::vector<std::string> files_made_;

    dos::file master_;
    dos::file unsorted_;
    std::int32_t header_length_ = 0;
    std::int32_t next_position_ = 0;

    bool indexed_ = false;
    std::vector<element_record> records_;
    std::unordered_map<std::string_view, const element_record*> by_name_;
};

}  // namespace kur::parser
