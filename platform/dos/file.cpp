#include "platform/dos/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <set>
#include <string>
#include <utility>

#include "platform/dos/directory.h"

namespace dos {
namespace {

constexpr std::size_t first_buffer_size = 4096;
constexpr std::size_t buffer_size = 32768;
constexpr char end_of_text = '\x1A';

std::set<file::state*> open_files;

// Like a string's characters, but a byte that is added is left as it was found: every byte of a file's
// buffers is written before it is read, and clearing them cost more than the rest of the buffering.
class byte_room {
public:
    char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }

    void resize(std::size_t size) {
        if (size > capacity_) {
            auto larger = std::make_unique_for_overwrite<char[]>(size);
            std::copy_n(bytes_.get(), size_, larger.get());
            bytes_ = std::move(larger);
            capacity_ = size;
        }
        size_ = size;
    }

    void swap(byte_room& other) noexcept {
        std::swap(bytes_, other.bytes_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

std::error_code last_error() {
    return {errno, std::generic_category()};
}

int open_flags(access mode) {
    // O_NONBLOCK keeps a named pipe from blocking the open; a regular file ignores it.
    constexpr int always = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
        case access::read: return always | O_RDONLY;
        case access::create: return always | O_RDWR | O_CREAT | O_TRUNC;
        case access::append: return always | O_RDWR | O_CREAT;
        case access::update: break;
    }
    return always | O_RDWR;
}

// Like substr(0, count), without the check of a start that is always 0.
std::string_view first_bytes(std::string_view bytes, std::size_t count) {
    return {bytes.data(), std::min(count, bytes.size())};
}

struct line_part {
    std::string_view bytes;
    bool ends_line = false;  // at its LF
};

}  // namespace

// Either `output` holds bytes that belong at `output_start`, with `position` among them or just behind
// them, or `input` holds the bytes from `position` on; never both. A seek among the bytes of `output`
// writes nothing, so that a file that is written again from its start, as the group walk's work files
// are, goes to the disk only when it is flushed.
struct file::state {
    int descriptor = -1;
    failure_handler on_failure;
    std::int64_t position = 0;
    std::int64_t output_start = 0;
    byte_room output;  // its first `output_length` bytes; the rest is room to write in
    std::size_t output_length = 0;
    byte_room storage;                      // behind `input`
    std::optional<std::int64_t> known_end;  // saves the read that would only find the end
    std::string_view input;
    std::string line;  // one that spans two fills of the buffer
    bool text_ended = false;

    state() = default;
    state(const state&) = delete;
    state& operator=(const state&) = delete;
    ~state() { close(); }

    std::error_code write_at(std::int64_t start, std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto written = ::pwrite(descriptor, bytes.data(), bytes.size(), start);
            if (written >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
                start += written;
            } else if (errno != EINTR) {
                return last_error();
            }
        }
        return {};
    }

    std::string_view pending() const { return {output.data(), output_length}; }
    std::int64_t output_end() const { return output_start + static_cast<std::int64_t>(output_length); }

    std::error_code write_output() {
        const auto error = write_at(output_start, pending());
        output_length = 0;
        return error;
    }

    bool output_holds(std::int64_t at) const {
        return output_length != 0 && at >= output_start && at <= output_end();
    }

    // Reading what was just written needs no read of the file.
    void take_back_output() {
        check(transfer::write, write_at(output_start, pending()));
        if (position < output_end()) {
            storage.swap(output);
            input = std::string_view{storage.data(), output_length};
            input.remove_prefix(static_cast<std::size_t>(position - output_start));
        }
        output_length = 0;
    }

    std::error_code close() {
        open_files.erase(this);
        if (descriptor < 0) {
            return {};
        }
        const auto error = write_output();
        return ::close(std::exchange(descriptor, -1)) != 0 && !error ? last_error() : error;
    }

    void check(transfer direction, std::error_code error) {
        if (error) {
            // Bytes that were dropped leave the file shorter than counted; only the system knows its end.
            if (direction == transfer::write) {
                known_end.reset();
            }
            on_failure(direction, error);
        }
    }

    bool holds_the_rest() const { return known_end && position + std::ssize(input) >= *known_end; }

    // Makes `input` hold at least `count` bytes, or all that the file has left. Most calls find them
    // there already, and are settled without a call.
    void fill(std::size_t count) {
        if (output_length == 0 && input.size() >= count) {
            return;
        }
        read_ahead(count);
    }

    void read_ahead(std::size_t count) {
        if (output_length != 0) {
            take_back_output();
        }
        if (input.size() >= count || holds_the_rest()) {
            return;
        }
        input = {};
        // Most files are small work files, so the buffer grows only as reading goes on, unless it is
        // known how much is left.
        const std::size_t wanted =
            known_end ? static_cast<std::size_t>(std::max<std::int64_t>(*known_end - position, 0))
                      : 2 * storage.size();
        storage.resize(std::max(count, std::clamp(wanted, first_buffer_size, buffer_size)));
        while (input.size() < count && !holds_the_rest()) {
            const auto got = ::pread(descriptor, storage.data() + input.size(), storage.size() - input.size(),
                                     position + std::ssize(input));
            if (got > 0) {
                input = {storage.data(), input.size() + static_cast<std::size_t>(got)};
            } else if (got == 0 || errno != EINTR) {
                check(transfer::read, got == 0 ? std::error_code{} : last_error());
                return;
            }
        }
    }

    void seek(std::int64_t target) {
        input = {};
        text_ended = false;
        if (!output_holds(target)) {
            check(transfer::write, write_output());
        }
        position = target;
    }

    // What lies beyond the new end need not be written at all.
    std::error_code cut_output(std::int64_t length) {
        if (output_end() > length) {
            output_length = static_cast<std::size_t>(std::max<std::int64_t>(0, length - output_start));
        }
        return write_output();
    }

    // The bytes of a text line that the buffer holds, up to its LF, which is passed over, or up to a
    // Ctrl-Z or the end of the file, which end the text. Valid until the buffer is filled again.
    line_part take_line_part() {
        fill(1);
        auto part = first_bytes(input, input.find('\n'));
        part = first_bytes(part, part.find(end_of_text));
        const bool ends_line = part.size() < input.size() && input[part.size()] == '\n';
        text_ended = input.empty() || (part.size() < input.size() && !ends_line);
        take(part.size() + (ends_line ? 1 : 0));
        return {part, ends_line};
    }

    std::string_view take(std::size_t count) {
        const auto bytes = first_bytes(input, count);
        input.remove_prefix(bytes.size());
        position += std::ssize(bytes);
        return bytes;
    }
};

file::file() = default;
file::file(file&&) noexcept = default;
file& file::operator=(file&&) noexcept = default;
file::~file() = default;

std::error_code file::open(std::string_view path, access mode, failure_handler on_failure) {
    state_.reset();
    const std::string native = native_path(path);
    auto opened = std::make_unique<state>();
    opened->on_failure = std::move(on_failure);
    opened->descriptor = ::open(native.c_str(), open_flags(mode), 0666);
    if (opened->descriptor < 0) {
        return last_error();
    }
    if (mode == access::create) {
        opened->known_end = 0;
    } else {
        struct stat status {};
        if (::fstat(opened->descriptor, &status) != 0) {
            return last_error();
        }
        if (mode == access::read && !S_ISREG(status.st_mode)) {
            return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                                : std::errc::invalid_argument);
        }
        opened->position = mode == access::append ? status.st_size : 0;
        if (mode == access::read && status.st_size > 0) {
            opened->known_end = status.st_size;
        }
    }
    if (mode == access::create || mode == access::append) {
        note_created(native);
    }
    open_files.insert(opened.get());
    state_ = std::move(opened);
    return {};
}

bool file::is_open() const {
    return state_ && state_->descriptor >= 0;
}

void file::close() {
    if (const auto closing = std::move(state_)) {
        closing->check(transfer::write, closing->close());
    }
}

std::string_view file::read(std::size_t count) {
    state_->fill(count);
    return state_->take(count);
}

std::optional<std::string_view> file::read_record(std::size_t length) {
    const auto record = read(length);
    return record.size() == length ? std::optional{record} : std::nullopt;
}

std::optional<std::string_view> file::read_line(std::size_t limit) {
    state& text = *state_;
    if (text.text_ended) {
        return std::nullopt;
    }
    // Most lines lie whole in the buffer, and are handed out from there; only one that spans two fills
    // of it is put together.
    auto [line, has_line_end] = text.take_line_part();
    if (!has_line_end && !text.text_ended) {
        // One character beyond the limit is kept, to tell a CR at the line's end from one inside it.
        text.line = first_bytes(line, limit + 1);
        while (!has_line_end && !text.text_ended) {
            const auto part = text.take_line_part();
            text.line += first_bytes(part.bytes, limit + 1 - text.line.size());
            has_line_end = part.ends_line;
        }
        line = text.line;
    }
    if (!has_line_end && line.empty()) {
        return std::nullopt;
    }
    line = first_bytes(line, limit + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return first_bytes(line, limit);
}

void file::write(std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), write_space(bytes.size()).begin());  // as a block, not byte by byte
}

std::span<char> file::write_space(std::size_t count) {
    state& out = *state_;
    out.input = {};
    const auto size = static_cast<std::int64_t>(count);
    if (!out.output_holds(out.position) ||
        out.position - out.output_start + size > static_cast<std::int64_t>(buffer_size)) {
        flush();
        out.output_start = out.position;
    }
    const auto start = static_cast<std::size_t>(out.position - out.output_start);
    if (start + count > out.output.size()) {
        // Like the read buffer, this one grows only as writing goes on: most files are small.
        out.output.resize(std::max({start + count, 2 * out.output.size(), first_buffer_size}));
    }
    out.output_length = std::max(out.output_length, start + count);
    out.position += size;
    if (out.known_end) {
        out.known_end = std::max(*out.known_end, out.position);
    }
    return {out.output.data() + start, count};
}

void file::flush() {
    state_->check(transfer::write, state_->write_output());
}

std::int64_t file::position() const {
    return state_->position;
}

void file::seek(std::int64_t position) {
    state_->seek(position);
}

std::int64_t file::length() {
    flush();
    if (state_->known_end) {
        return *state_->known_end;
    }
    struct stat status {};
    if (::fstat(state_->descriptor, &status) != 0) {
        state_->check(transfer::read, last_error());
    }
    return status.st_size;
}

std::error_code file::truncate(std::int64_t length) {
    if (state_->known_end == length && state_->position == length) {
        return {};
    }
    state_->check(transfer::write, state_->cut_output(length));
    seek(length);
    state_->known_end = length;
    return ::ftruncate(state_->descriptor, length) == 0 ? std::error_code{} : last_error();
}

int close_all_files() {
    const auto count = static_cast<int>(open_files.size());
    while (!open_files.empty()) {
        (*open_files.begin())->close();
    }
    return count;
}

void survive_file_size_limit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace dos
