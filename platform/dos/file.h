// A buffered file, for text lines and for binary records.
//
// Opening reports its failure as a result. Every later failure, a write that fails only at flush or
// close included, goes to the handler given at opening, so the code that uses a file stays free of
// checks. When the handler returns, a failed read counts as the end of the file and the data of a
// failed write is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace dos {

enum class access {
    read,    // an existing regular file
    create,  // a new or emptied file, to write and to read back
    append,  // like create, but keeps what is there and starts at its end
    update,  // an existing file, to read and to overwrite
};

enum class transfer { read, write };

using failure_handler = std::function<void(transfer, std::error_code)>;

class file {
public:
    file();
    file(file&&) noexcept;
    file& operator=(file&&) noexcept;
    // Writes what it can and reports nothing: call close() on a file whose contents matter.
    ~file();

    [[nodiscard]] std::error_code open(std::string_view path, access mode, failure_handler on_failure);
    bool is_open() const;
    void close();

    // The next `count` bytes; fewer only at the end of the file. Valid until the next operation.
    std::string_view read(std::size_t count);

    // The next `length` bytes, or nothing when fewer are left. Valid until the next operation.
    std::optional<std::string_view> read_record(std::size_t length);

    // The first `limit` characters of the next line, without its LF or CR LF; the rest of the line is
    // dropped. Ctrl-Z ends the text. Valid until the next operation.
    std::optional<std::string_view> read_line(std::size_t limit);

    void write(std::string_view bytes);
    // Room for the next `count` bytes, which the caller fills before the next operation. It saves a
    // line that is made of many parts a copy of its own.
    std::span<char> write_space(std::size_t count);
    void flush();

    std::int64_t position() const;
    void seek(std::int64_t position);

    // Flushes first.
    std::int64_t length();

    // Cuts the file back and goes to its new end.
    [[nodiscard]] std::error_code truncate(std::int64_t length);

    struct state;

private:
    std::unique_ptr<state> state_;
};

// Closes every open file, as the destructors would, and says how many there were.
int close_all_files();

// Makes a write beyond the process's file-size limit fail like one to a full disk, rather than end
// the process. main() calls this once.
void survive_file_size_limit();

}  // namespace dos
