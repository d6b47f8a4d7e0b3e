/*
 * Resolves the operands of a statement, plain or qualified, to their element records.
 * qualified_name takes the name off the text, puts the qualifiers in order from the outermost
 * inwards, and walks forward through the records, narrowing the start from qualifier to qualifier.
 * A file is tried before a data name for the outermost qualifier. The kind of failure comes back
 * in search_result, and qualified_name turns it into the message. take_operand cuts text by the
 * same qualifier rule but looks nothing up.
 */
#include "parser/index/qualified_names.h"

#include <span>

#include "common/text.h"
#include "platform/dos/path.h"

namespace kur::parser {
namespace {

// From the outermost qualifier to the innermost.
using qualifier_list = std::span<const std::string_view>;

// The failure counts only while found is null; search_forward fills it in on success too. The
// default stands for an outermost qualifier that has no record.
struct search_result {
    const element_record* found = nullptr;
    data_problem failure = data_problem::unknown_qualifier;
};

bool take_qualifier(std::string_view& list, std::string_view& qualifier) {
    // Three characters or fewer cannot hold IN or OF, a blank and a qualifier.
    if (list.size() <= 3 || !(drop_prefix(list, "IN ") || drop_prefix(list, "OF "))) {
        return false;
    }
    qualifier = take_word(list);
    return true;
}

// "OF B IN C" gives C, B. The views point into the caller's text, which must outlive the list.
std::vector<std::string_view> build_qualifier_list(std::string_view text) {
    std::vector<std::string_view> qualifiers;
    for (std::string_view qualifier; take_qualifier(text, qualifier);) {
        qualifiers.push_back(qualifier.substr(0, max_data_name));
    }
    std::ranges::reverse(qualifiers);
    return qualifiers;
}

void report_unresolved_name(program_context& ctx, std::string_view name, data_problem number) {
    constexpr std::size_t longest_shown_whole = 31;
    data_message(ctx.run, number, {dos::file_name(ctx.source_path()), "      ", ctx.reader.place().line},
                 name.size() > longest_shown_whole ? name.substr(0, max_data_name) : name);
}

const element_record* lookup_element(program_context& ctx, std::string_view name) {
    const element_record* found = ctx.elements.find(name.substr(0, max_data_name));
    if (found == nullptr) {
        report_unresolved_name(ctx, name, data_problem::not_found);
    }
    return found;
}

// Goes forward from `record` to the first record with that name, but not past one above `floor_level`.
search_result search_forward(const element_files& elements, const element_record* record,
                             std::string_view name, int floor_level) {
    const element_record* end = std::to_address(elements.records().end());
    while (record != end && record->name != name) {
        // The starting record is tested by name alone, each later one by level first. Leaving the
        // group gives not_found, running out of records not_behind_qualifier.
        if (++record != end && record->level != no_level && record->level < floor_level) {
            return {nullptr, data_problem::not_found};
        }
    }
    return {record != end ? record : nullptr, data_problem::not_behind_qualifier};
}

// Each inner qualifier must lie within the outermost. The search for the name itself also takes in the
// groups that follow the innermost qualifier at its own level.
search_result track_qualifiers(const element_files& elements, const element_record* outermost,
                               qualifier_list inner, std::string_view name) {
    if (outermost == nullptr) {
        return {};
    }
    search_result step{outermost};
    for (const std::string_view qualifier : inner) {
        // For an outermost record at level 01 the floor is 2, so the next 01 ends the search.
        step = search_forward(elements, step.found, qualifier, outermost->level + 1);
        if (step.found == nullptr) {
            return step;
        }
    }
    // For an innermost qualifier at level 05 the floor is 5: the next 05 is still searched, an 01
    // is not.
    return search_forward(elements, step.found + 1, name, step.found->level);
}

search_result search_file(const element_files& elements, const FD_entry& file, qualifier_list inner,
                          std::string_view name) {
    // Directly behind the file, the name may itself be a record, or the next qualifier may name
    // one. Otherwise the records are tried in turn, and the first that leads to the name wins.
    const auto named = std::ranges::find(file.records, inner.empty() ? name : inner[0], &FD_record::name);
    if (named != file.records.end()) {
        const element_record* record = elements.find(named->number);
        return inner.empty() ? search_result{record}
                             : track_qualifiers(elements, record, inner.subspan(1), name);
    }
    search_result result;
    for (auto record = file.records.begin(); record != file.records.end() && !result.found; ++record) {
        result = track_qualifiers(elements, elements.find(record->number), inner, name);
    }
    return result;
}

search_result search_qualified(program_context& ctx, qualifier_list qualifiers, std::string_view name) {
    if (const FD_entry* file = find_FD_file(ctx, qualifiers[0])) {
        if (!file->records.empty()) {
            return search_file(ctx.elements, *file, qualifiers.subspan(1), name);
        }
        data_message(ctx.run, data_problem::unusable_entry,
                     {ctx.source_path(), "   ", ctx.reader.place().line}, qualifiers[0]);
    }
    // An unknown qualifier is reported by the lookup, and the empty result then makes
    // qualified_name report the name as well.
    return track_qualifiers(ctx.elements, lookup_element(ctx, qualifiers[0]), qualifiers.subspan(1), name);
}

}  // namespace

std::string_view take_operand(std::string_view& list) {
    const std::string_view start = list;
    take_word(list);
    for (std::string_view qualifier; take_qualifier(list, qualifier);) {
    }
    // The list is shortened from the front only, so the difference in length is the operand.
    return start.substr(0, start.size() - list.size());
}

const element_record* qualified_name(program_context& ctx, std::string_view text) {
    const auto name = take_word(text);
    const auto qualifiers = build_qualifier_list(text);
    if (qualifiers.empty()) {
        return lookup_element(ctx, name);
    }
    // The search takes the cut name, while the message below gets the whole one.
    const search_result result = search_qualified(ctx, qualifiers, name.substr(0, max_data_name));
    if (result.found == nullptr) {
        report_unresolved_name(ctx, name, result.failure);
    }
    return result.found;
}

}  // namespace kur::parser
