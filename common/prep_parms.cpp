/*
 * Converts the parameter record between its fixed layout and `prep_parms`. Encoding and decoding
 * walk the same two tables of offsets and member pointers, so a field added or moved there changes
 * in both directions at once.
 */
#include "common/prep_parms.h"

#include <utility>

#include "common/record_fields.h"

namespace kur {
namespace {

// The fields lie end to end: 9 bytes and six times 80 reach 489, six flags reach 495, and the
// reserved byte there completes the 496.
constexpr std::pair<field, std::string prep_parms::*> texts[] = {
    {{0, 9}, &prep_parms::project_name},     {{9, 80}, &prep_parms::project_file},
    {{89, 80}, &prep_parms::COBOL_program},  {{169, 80}, &prep_parms::copybook},
    {{249, 80}, &prep_parms::group_program}, {{329, 80}, &prep_parms::view_to_load},
    {{409, 80}, &prep_parms::view_to_show},
};

constexpr std::pair<std::size_t, bool prep_parms::*> flags[] = {
    {489, &prep_parms::parse_one},   {490, &prep_parms::parse_all},    {491, &prep_parms::parse_group},
    {492, &prep_parms::project_new}, {493, &prep_parms::project_open}, {494, &prep_parms::view_new},
};

constexpr std::size_t reserved_offset = 495;

}  // namespace

std::string encode_prep_parms(const prep_parms& parms) {
    std::string record(prep_parms::size, ' ');
    for (const auto& [place, text] : texts) {
        put_terminated(record, place, parms.*text);
    }
    for (const auto& [offset, flag] : flags) {
        record[offset] = parms.*flag ? 'Y' : '\0';
    }
    record[reserved_offset] = parms.reserved;
    return record;
}

prep_parms decode_prep_parms(std::string_view record) {
    prep_parms parms;
    for (const auto& [place, text] : texts) {
        parms.*text = get_terminated(record, place);
    }
    for (const auto& [offset, flag] : flags) {
        // Any byte other than a capital `Y`, a blank included, reads as false.
        parms.*flag = record[offset] == 'Y';
    }
    parms.reserved = record[reserved_offset];
    return parms;
}

}  // namespace kur
