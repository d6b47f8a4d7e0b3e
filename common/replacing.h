// The REPLACING phrase of a COPY statement.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/reader_state.h"

namespace kur {

// The pairs of the phrase (the text behind " REPLACING "), or nothing when it is malformed. `literals`
// are those of the member that holds the COPY statement.
std::optional<std::vector<REPLACING_node>> save_REPLACING_text(std::string_view phrase,
                                                               literal_list& literals);

// The text with the member's pairs applied, one after the other, or nothing when that makes it longer
// than a statement can be.
//
// A from-text matches whole words at each end where it has a letter or digit, and part of a word at an
// end where it has not: `==:TAG:==` and `==PFX-==`. A literal in it matches a literal with the same text,
// which the to-text's literal replaces; a literal operand also matches a word with its text, which the
// to-operand's bare text replaces. Nothing is matched inside a literal, and a pair with an empty text is
// not applied.
std::optional<std::string> apply_REPLACING(std::string_view text, CALL_save_member_info& member);

}  // namespace kur
