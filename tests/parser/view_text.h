// The view files of a program as short lines of text, for tests to compare with.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "tests/support/workspace.h"

namespace kur::test {

using lines = std::vector<std::string>;

// The prefix of the view files that analyse() gives.
inline const std::string MAIN = "PAY/MAIN";

// Makes the project and analyses its program MAIN. Gives the parser's screen.
inline std::string analyse(const workspace& work) {
    const run_result prepared = run_kurprep(work.new_project());
    EXPECT_EQ(prepared.exit_code, 0) << prepared.screen;
    const run_result parsed = run_kurexp(work.parse_one("MAIN"));
    EXPECT_EQ(parsed.exit_code, 0) << parsed.screen;
    return parsed.screen;
}

// The same for a MAIN with nothing but these entries, the first of them in line 5.
inline void analyse_storage(const workspace& work, const std::string& entries) {
    work.add_program("MAIN", "DATA DIVISION.\nWORKING-STORAGE SECTION." + entries + "\nPROCEDURE DIVISION.");
    analyse(work);
}

// "CH A REC" for each relation with one of the codes, in the order of the file.
inline lines relations(word_list codes, const std::string& prefix = MAIN) {
    lines found;
    for (const relation& link : read_relations(prefix)) {
        if (is_one_of(link.code, codes)) {
            found.push_back(link.code + ' ' + link.from + ' ' + link.to);
        }
    }
    return found;
}

// The same with member and line: "CH A REC MAIN:7".
inline lines placed_relations(word_list codes, const std::string& prefix = MAIN) {
    lines found = relations(codes, prefix);
    auto text = found.begin();
    for (const relation& link : read_relations(prefix)) {
        if (is_one_of(link.code, codes)) {
            *text++ += ' ' + link.member + ':' + std::to_string(link.line);
        }
    }
    return found;
}

inline lines element_names(const std::string& prefix = MAIN) {
    lines names;
    for (const element& item : read_elements(prefix)) {
        names.push_back(item.name);
    }
    return names;
}

// The temporary directories in the working directory: those of runs and those of sorts.
inline lines temporary_directories() {
    lines names = names_in(".");
    std::erase_if(names, [](const std::string& name) {
        return !starts_with_any(name, {"kur", "srt"}) || !is_digit(name.back());
    });
    return names;
}

// An integer as the binary records hold it.
inline std::string integer_bytes(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

}  // namespace kur::test
