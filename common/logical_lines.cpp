/*
 * Joins a source line with the continuation lines behind it into `logical_line_buffer`, swapping
 * each closed literal for a token on the way. `read_logical_line` writes, measures and appends the
 * line waiting in `pending_line`, then reads the next, until one is no continuation; that one
 * stays there for the next call. `line_builder` remembers an open quote from line to line, so
 * lines must reach it in source order.
 */
#include "common/logical_lines.h"

#include <algorithm>

#include "common/source_lines.h"
#include "common/text.h"

namespace kur {
namespace {

constexpr std::size_t max_logical_line = 2920;

// Positions in a source line, which begins with column 7.
constexpr std::size_t area_A_start = 1;
constexpr std::size_t area_B_start = 5;

bool begins_in_area_A(std::string_view line) {
    // Looks at positions 1 to 4, behind the indicator. The line must hold at least the indicator,
    // since the inner `substr` throws on an empty one.
    const auto area_A = line.substr(0, area_B_start).substr(area_A_start);
    return std::ranges::any_of(area_A, [](char c) { return c != ' ' && c != '\t'; });
}

// Builds the text of one logical line, taking literals out from left to right.
class line_builder {
public:
    explicit line_builder(CALL_save_member_info& member)
        : text_{member.logical_line_buffer}, literals_{member.literals} {}

    void append_line(std::string_view line) {
        if (!is_continuation(line)) {
            scan(line.substr(area_A_start));
        } else if (quote_) {
            const auto quote = line.find(*quote_);
            // A continued literal resumes behind the first quote of its own kind. Without one, all
            // from area B on belongs to it; the `min` keeps `substr` from throwing on a shorter
            // line.
            scan(line.substr(quote != npos ? quote + 1 : std::min(area_B_start, line.size())));
        } else {
            // Blanks on both sides of the break go, so that a split word closes up: `WORK-` and `
            // AREA` give `WORK-AREA`.
            text_.resize(trim_right(text_).size());
            scan(trim_left(line.substr(area_A_start)));
        }
    }

    bool has_open_literal() const { return quote_.has_value(); }

    void keep_open_literal_as_text() { text_ += *quote_ + literal_; }

private:
    void scan(std::string_view part) {
        while (!part.empty()) {
            part = quote_ ? scan_literal(part) : scan_words(part);
        }
    }

    std::string_view scan_words(std::string_view part) {
        // `npos` is the largest value, so `min` gives the nearer quote, or `npos` when there is
        // neither.
        const auto quote = std::min(part.find('\''), part.find('"'));
        text_ += part.substr(0, quote);
        if (quote == npos) {
            return {};
        }
        quote_ = part[quote];
        literal_.clear();
        return part.substr(quote + 1);
    }

    std::string_view scan_literal(std::string_view part) {
        const auto quote = part.find(*quote_);
        literal_ += part.substr(0, quote);
        if (quote == npos) {
            // `quote_` stays set, so the next line goes on inside this literal.
            return {};
        }
        part.remove_prefix(quote + 1);
        if (part.starts_with(*quote_)) {
            literal_ += "  ";  // a doubled quote
            return part.substr(1);
        }
        text_ += allocating("alloc_alnum_lit", [this] { return add_literal_node(literals_, literal_); });
        quote_.reset();
        return part;
    }

    std::string& text_;
    literal_list& literals_;
    std::optional<char> quote_;  // of the literal that is open
    std::string literal_;
};

}  // namespace

bool read_logical_line(statement_reader& reader) {
    CALL_save_member_info& member = *reader.member;
    member.logical_line_number = reader.run.line_number;
    member.logical_line_buffer.clear();
    member.pending_token = 0;
    member.next_verb = {};
    // Reads only at the start of a member; later calls find the line that the call before read
    // ahead.
    if (member.pending_line.empty() && !member.end_of_member_flag) {
        member.end_of_member_flag = !read_source_line(reader);
    }
    // The look-ahead may have met the end while the last logical line was still being handed out,
    // so the end shows only now.
    if (member.end_of_member_flag) {
        return false;
    }

    // A reference: each `read_source_line` below changes what `line` holds, and the loop condition
    // tests the new line.
    const std::string& line = member.pending_line;
    member.logical_line_area = !is_continuation(line) && begins_in_area_A(line) ? area::A : area::B;
    // Only ever set to A here; a line that begins in area B leaves the flag as it is.
    if (member.logical_line_area == area::A) {
        reader.area_flag = area::A;
    }

    line_builder builder{member};
    std::size_t length = 0;
    do {
        // Lines behind the place where the logical line breaks off are still written and counted.
        write_exp_line(reader);
        length += line.size();
        // Counts whole source lines, indicator and blanks included, not the text built. With full
        // lines of 66 characters, 44 make 2904 and fit; the 45th makes 2970 and is left out
        // entirely.
        if (!member.line_breaks_off && length > max_logical_line) {
            report_line(reader, data_problem::too_long, "buffer overflow");
            member.line_breaks_off = true;
        }
        if (!member.line_breaks_off) {
            builder.append_line(line);
        }
        member.end_of_member_flag = !read_source_line(reader);
    } while (!member.end_of_member_flag && is_continuation(line));

    if (builder.has_open_literal() && !member.line_breaks_off) {
        // The paragraphs of the IDENTIFICATION DIVISION are prose, apostrophes and all.
        if (reader.division_state == division::identification) {
            builder.keep_open_literal_as_text();
        } else {
            report_line(reader, data_problem::open_literal, "unknown literal ");
            member.line_breaks_off = true;
        }
    }
    return true;
}

}  // namespace kur
