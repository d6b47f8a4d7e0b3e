// Tables of statements and what the real programs make of them.
//
// Elements go by name. "A#2" is the second element named A, and "CALL SUB" the element of a CALL statement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/workspace.h"

namespace kur::test {

inline constexpr const char* none = "-";

struct named_relation {
    std::string_view from;
    std::string_view to;
    std::string_view code;
};

struct relation_case {
    std::string statement;
    std::vector<named_relation> relations;
    std::vector<std::string> messages{};  // as read_messages() gives them
};

inline const std::string plain_items = R"(
DATA DIVISION.
WORKING-STORAGE SECTION.
01  A PIC 9(4).
01  B PIC 9(4).
01  C PIC 9(4).
01  D PIC 9(4).
01  TABLES.
    05  T PIC 9(4) OCCURS 9 INDEXED BY IX.
    05  U PIC 9(4) OCCURS 9.
77  I PIC 9(4).
77  J PIC 9(4).
77  N PIC 9(4).
)";

// The program MAIN from its DATA DIVISION on: the empty paragraphs P1, P2 and P3, then the statements as
// the paragraph PARA.
std::string program_with(std::string_view declarations, std::string_view statements);

// Runs kurprep and then kurexp for MAIN. Both must end normally.
void analyse(const workspace& work);

// The relations of MAIN behind the last header of a paragraph PARA.
std::vector<relation> relations_of_PARA();

// Each case is the paragraph PARA of a program of its own, and lists all its relations and messages in
// order. A reference to a procedure is traced at the program's end; only its first relation is listed.
void expect_relations(std::string_view declarations, const std::vector<relation_case>& cases);

// The source line that a relation of MAIN's view files points to: "SUB: MOVE A TO B."
std::string place_of(const relation& written);

// The messages of MAIN's log, each with its place: "DATA0002 MAIN.CBL|BOOK.CPY|7".
std::vector<std::string> message_places();

std::string repeated(std::string_view text, int times);

}  // namespace kur::test
