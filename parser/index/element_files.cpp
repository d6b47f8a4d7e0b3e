/*
 * Writes each element record to two work files, then sorts one by name and loads the result for
 * lookups by name and by number. The order is create, then take_position and write for the
 * records, then sort_element_index, which also loads; after that, unload and load may alternate.
 * The name map points into the record vector, so the two are filled and dropped together.
 */
#include "parser/index/element_files.h"

#include "common/kursort.h"
#include "common/run_files.h"
#include "common/text.h"
#include "parser/output/view_files.h"

namespace kur::parser {
namespace {

constexpr std::size_t records_per_block = 10;
constexpr std::size_t block_size = records_per_block * element_record::size;

}  // namespace

dos::file element_files::create_file(const char* extension, std::string_view file_id) {
    // The path is noted before the file is opened, so that delete_work_indexes knows of it however
    // the opening ends.
    files_made_.push_back(prefix_ + extension);
    return open_file(run_, files_made_.back(), dos::access::create, file_problem::cannot_create, file_id);
}

dos::file element_files::reopen(const char* extension) {
    return open_file(run_, prefix_ + extension, dos::access::read, file_problem::not_found, extension);
}

void element_files::create(const std::string& source_path) {
    unsorted_ = create_file(".idx", "KURIDX");
    master_ = create_file(".mst", "KURMST");
    master_.write(header_line(source_path));
    header_length_ = next_position_ = static_cast<std::int32_t>(master_.position());
}

std::int32_t element_files::take_position() {
    // Gives the old value and moves on by one record: behind a header of 100 bytes the places are
    // 100, 166, 232.
    return std::exchange(next_position_, next_position_ + static_cast<std::int32_t>(element_record::size));
}

void element_files::write(const element_record& record) {
    const std::string bytes = record.encode();
    unsorted_.write(bytes);
    master_.write(bytes);
}

bool element_files::sort_element_index(const source_place& place) {
    master_.close();
    // Taken before closing, to be compared with the sorted file: a sort that lost records gives a
    // shorter one, and the index is then not used.
    const auto length = unsorted_.position();
    unsorted_.close();

    const std::string unsorted_path = prefix_ + ".idx";
    files_made_.push_back(prefix_ + ".inx");
    kursort(run_, unsorted_path, prefix_ + ".inx", {element_record::size, {0, max_data_name}});
    std::erase(files_made_, unsorted_path);
    delete_work_file(run_, unsorted_path);

    dos::file sorted = reopen(".inx");
    indexed_ = sorted.length() == length;
    if (indexed_) {
        build_inx_file_index(sorted, place);
        load();
    }
    return indexed_;
}

void element_files::build_inx_file_index(dos::file& sorted, const source_place& place) {
    dos::file blocks = create_file(".ifi", ".ifi");
    std::int32_t position = 0;
    // Reads 660 bytes at a time; the last block may be shorter. For 25 records the blocks begin at
    // 0, 660 and 1320, and the last holds 5. As the file is sorted, a block's last record has its
    // highest name.
    for (auto block = sorted.read(block_size); !block.empty(); block = sorted.read(block_size)) {
        run_.console.show(position == 0 ? "\nKUR  SOURCE  CODE  EXPANDER -- WORKING ELEMENT INDEX\n" : ".");
        const auto last = element_record::decode(block.substr(block.size() - element_record::size));
        if (position == 0 || is_letter_or_digit(last.name[0])) {
            blocks.write(ifi_entry{last.name, position}.encode());
        } else {
            data_message(run_, data_problem::not_found, {place.program, "        ", place.line}, last.name);
        }
        position += static_cast<std::int32_t>(block.size());
    }
    if (position != 0) {
        run_.console.show("\n");
    }
    blocks.close();
}

void element_files::unload() {
    // Assigning new containers gives the memory back, where clear would keep the vector's
    // capacity. The map goes first because its keys and pointers refer to the records.
    by_name_ = decltype(by_name_){};
    records_ = decltype(records_){};
}

void element_files::load() {
    if (!indexed_ || !records_.empty()) {
        return;
    }
    allocating("build_inx_file_index: ifi_io_area", [this] {
        dos::file master = reopen(".mst");
        master.seek(header_length_);
        records_.reserve(static_cast<std::size_t>(next_position_ - header_length_) / element_record::size);
        while (auto record = read_next<element_record>(master)) {
            records_.push_back(std::move(*record));
        }

        dos::file sorted = reopen(".inx");
        by_name_.reserve(records_.size());
        while (const auto next = sorted.read_record(element_record::size)) {
            if (const element_record* record = find(element_record::decode_number(*next))) {
                // The key is a view of the name inside records_, which must not grow from here on.
                // emplace keeps an existing entry, so the first of equal names stays.
                by_name_.emplace(record->name, record);
            }
        }
    });
}

const element_record* element_files::find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

const element_record* element_files::find(element_number number) const {
    // The binary search relies on the records having been written in ascending order of number.
    const auto found = std::ranges::lower_bound(records_, number, {}, &element_record::number);
    return found == records_.end() || found->number != number ? nullptr : &*found;
}

void element_files::delete_work_indexes() {
    master_ = {};
    unsorted_ = {};
    for (const std::string& path : std::exchange(files_made_, {})) {
        delete_work_file(run_, path);
    }
}

}  // namespace kur::parser
