/*
 * Follows CALL statements from MAIN into the programs they name and checks how arguments are tied
 * to parameters. The fixture puts SUB into a workspace; links then adds MAIN, runs the analyser
 * and returns the chosen relations in the order written, those of called programs included. A test
 * can use links several times on one workspace, each time replacing MAIN, and messages has to come
 * after it, because it reads what the last run left.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// G has the layout of SUB's Y, so both of its items find a partner, while H has only the first.
const std::string caller_items = plain_items + R"(01  G.
    05  G1 PIC X(2).
    05  G2 PIC X(3).
01  H.
    05  H1 PIC X(2).
)";

// There are three entry points: SUB with two parameters, SECOND with one and BARE with none.
const std::string SUB = R"(
DATA DIVISION.
LINKAGE SECTION.
01  X PIC X(5).
01  Y.
    05  Y1 PIC X(2).
    05  Y2 PIC X(3).
PROCEDURE DIVISION USING X BY REFERENCE Y.
    GOBACK.
    ENTRY 'SECOND' USING Y.
    ENTRY 'BARE'.
    GOBACK.
)";

class linkage : public testing::Test {
protected:
    linkage() { work.add_program("SUB", SUB); }

    // The relations with these codes that MAIN's statements bring about, each as "from to [code]".
    std::vector<std::string> links(std::string_view statements, word_list codes, bool with_places = false) {
        // The statements go behind the text of program_with rather than through its wrapping, so
        // they keep their own line breaks and each CALL can be found by its line.
        work.add_program("MAIN", program_with(caller_items, "CONTINUE") + std::string{statements});
        analyse(work);
        std::vector<std::string> texts;
        for (const relation& written : relations_of_PARA()) {
            if (is_one_of(written.code, codes)) {
                texts.push_back(written.from + ' ' + written.to + " [" + written.code + ']' +
                                (with_places ? ' ' + place_of(written) : ""));
            }
        }
        return texts;
    }

    std::vector<std::string> placed_links(std::string_view statements) {
        return links(statements, {"GH", "C1", "C2", " ~", "G~", "ZZ", "YY", "()"}, true);
    }

    static std::vector<std::string> messages() { return read_messages("PAY/MAIN"); }

    const workspace work;
};

TEST_F(linkage, arguments_are_paired_in_the_view_of_each_program) {
    const std::string first = " MAIN: CALL 'SUB' USING 'LIT' G.";
    const std::string second = " MAIN: CALL 'SUB' USING A G.";
    const std::string header = " SUB: PROCEDURE DIVISION USING X BY REFERENCE Y.";
    // Each pair is recorded twice (~): from parameter to argument at the CALL, and from argument
    // to parameter at the entry point. A literal has no name and shows as a dash.
    const std::vector<std::string> expected = {
        "PARA CALL SUB [GH]" + first,
        "CALL SUB SUB [C1]" + first,
        "CALL SUB SUB [C2]" + header,
        "X - [ ~]" + first,
        "- X [ ~]" + header,
        "- CALL SUB [ZZ]" + first,
        "SUB X [YY]" + header,
        "Y G [ ~]" + first,
        "G Y [ ~]" + header,
        "G CALL SUB [ZZ]" + first,
        "SUB Y [YY]" + header,
        "Y1 G1 [G~]" + first,
        "G1 Y1 [G~]" + header,
        "Y2 G2 [G~]" + first,
        "G2 Y2 [G~]" + header,
        // No C2 and no YY again, and the items of G are paired already.
        "PARA CALL SUB#2 [GH]" + second,
        "CALL SUB#2 SUB [C1]" + second,
        "X A [ ~]" + second,
        "A X [ ~]" + header,
        "A CALL SUB#2 [ZZ]" + second,
        "Y G [ ~]" + second,
        "G Y [ ~]" + header,
        "G CALL SUB#2 [ZZ]" + second,
    };
    EXPECT_EQ(placed_links("    CALL 'SUB' USING 'LIT' G.\n    CALL 'SUB' USING A G.\n"), expected);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(linkage, an_ENTRY_is_reached_whether_its_program_is_read_now_or_was_before) {
    const std::string call = " MAIN: CALL 'SECOND' USING H.";
    const std::string entry = " SUB: ENTRY 'SECOND' USING Y.";
    const std::vector<std::string> expected = {
        "PARA CALL SECOND [GH]" + call,
        "CALL SECOND SECOND [C1]" + call,
        "CALL SECOND SECOND [C2]" + entry,
        "Y H [ ~]" + call,
        "H Y [ ~]" + entry,
        "H CALL SECOND [ZZ]" + call,
        "SECOND Y [YY]" + entry,
        "Y1 H1 [G~]" + call,
        "H1 Y1 [G~]" + entry,
    };
    EXPECT_EQ(placed_links("    CALL 'SECOND' USING H.\n"), expected);
    // Here SUB has been read for the first CALL already. Having no arguments, that CALL gives just
    // GH, C1 and C2, and these three are skipped.
    const auto later = placed_links("    CALL 'SUB'.\n    CALL 'SECOND' USING H.\n");
    EXPECT_EQ(std::vector(later.begin() + 3, later.end()), expected);
}

TEST_F(linkage, arguments_that_no_entry_point_takes_stay_with_the_CALL) {
    // With no parameter to pair, ZZ runs from the CALL to the argument, the other way round than
    // in a paired CALL, and the literal leaves no relation.
    const std::string first = " MAIN: CALL 'BARE' USING A 'LIT' B.";
    const std::string second = " MAIN: CALL 'BARE'.";
    EXPECT_THAT(placed_links("    CALL 'BARE' USING A 'LIT' B.\n    CALL 'BARE'.\n"),
                ElementsAre("PARA CALL BARE [GH]" + first, "CALL BARE BARE [C1]" + first,
                            "CALL BARE BARE [C2] SUB: ENTRY 'BARE'.", "CALL BARE A [ZZ]" + first,
                            "CALL BARE B [ZZ]" + first, "PARA CALL BARE#2 [GH]" + second,
                            "CALL BARE#2 BARE [C1]" + second));
}

TEST_F(linkage, a_CALL_without_USING_has_no_arguments) {
    // MID passes nothing on to SUB. If MAIN's A and B were still taken for the arguments of this
    // inner CALL, they would show up as pairs with X and Y.
    work.add_program("MID", "DATA DIVISION.\nPROCEDURE DIVISION.\n    CALL 'SUB'.\n");
    EXPECT_THAT(links("    CALL 'MID' USING A B.\n", {" ~", "ZZ", "YY"}),
                ElementsAre("CALL MID A [ZZ]", "CALL MID B [ZZ]"));
}

TEST_F(linkage, the_shorter_list_is_paired) {
    // The first CALL leaves Y without an argument and the second leaves D without a parameter;
    // each brings one DATA0003.
    EXPECT_THAT(
        links("    CALL 'SUB' USING A.\n    CALL 'SUB' USING B C D.\n", {" ~", "YY"}),
        ElementsAre("X A [ ~]", "A X [ ~]", "SUB X [YY]", "X B [ ~]", "B X [ ~]", "Y C [ ~]", "C Y [ ~]"));
    EXPECT_THAT(messages(),
                ElementsAre("DATA0003 MAIN.CBL called SUB.CBL", "DATA0003 MAIN.CBL called SUB.CBL"));
}

TEST_F(linkage, CBLTDLI_takes_any_number_of_arguments) {
    const std::string call = " MAIN: CALL 'CBLTDLI' USING A B.";
    const auto pairs = links("    CALL 'CBLTDLI' USING A B.\n", {" ~"}, true);
    // Checks only that the place lies in CBLTDLI, not how its header is worded.
    const auto at_header = [](const std::string& pair) { return testing::StartsWith(pair + " CBLTDLI: "); };
    EXPECT_THAT(pairs, ElementsAre("DLI-FUNCTION A [ ~]" + call, at_header("A DLI-FUNCTION [ ~]"),
                                   "DLI-PCB B [ ~]" + call, at_header("B DLI-PCB [ ~]")));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(linkage, each_argument_keeps_its_place) {
    // Subscripts, qualifiers and BY phrases must not count as arguments, or those behind them
    // would slip to the next parameter. LENGTH OF does count, but has no name to show.
    const struct {
        std::string arguments;
        std::vector<std::string> expected;
        std::vector<std::string> messages{};
    } cases[] = {
        {"T(I) B", {"I - [()]", "T CALL SUB [ZZ]", "B CALL SUB [ZZ]"}},
        {"BY CONTENT G1 OF G BY VALUE B", {"G1 CALL SUB [ZZ]", "B CALL SUB [ZZ]"}},
        {"ADDRESS OF A B NOT ON EXCEPTION CONTINUE", {"A CALL SUB [ZZ]", "B CALL SUB [ZZ]"}},
        {"A LENGTH OF G1 OF G", {"A CALL SUB [ZZ]", "- CALL SUB [ZZ]"}},
        {"LOST B", {"B CALL SUB [ZZ]"}, {"DATA0002 LOST"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arguments);
        EXPECT_EQ(links("    CALL 'SUB' USING\n    " + each.arguments + ".\n", {"()", "ZZ"}), each.expected);
        EXPECT_EQ(messages(), each.messages);
    }
}

TEST_F(linkage, a_CALL_with_unreadable_arguments_is_still_followed) {
    // The open parenthesis costs the CALL its arguments, but not its C1 relation.
    EXPECT_THAT(links("    CALL 'SUB' USING T(I B.\n", {"C1", " ~", "ZZ"}), ElementsAre("CALL SUB SUB [C1]"));
    EXPECT_THAT(messages(), ElementsAre("DATA0018 T(I B"));
}

TEST_F(linkage, the_called_name) {
    // Trailing blanks of the literal are dropped. CALL A names an item, not a program, and gets no
    // C1. The name of nine characters and the hexadecimal literal both become unknown, as two
    // separate elements.
    EXPECT_THAT(
        links("    CALL 'SUB     '.\n    CALL A.\n    CALL 'NINECHARS'.\n    CALL X'E2'.\n", {"GH", "C1"}),
        ElementsAre("PARA CALL SUB [GH]", "CALL SUB SUB [C1]", "PARA CALL A [GH]", "PARA CALL unknown [GH]",
                    "PARA CALL unknown#2 [GH]"));
}

TEST_F(linkage, a_program_also_answers_to_its_PROGRAM_ID) {
    write_file("src/SUB.CBL",
               fixed_format("IDENTIFICATION DIVISION.\nPROGRAM-ID. ALIAS.\n") + fixed_format(SUB));
    EXPECT_THAT(links("    CALL 'ALIAS' USING A B.\n", {"C1", " ~"}),
                ElementsAre("CALL ALIAS SUB [C1]", "X A [ ~]", "A X [ ~]", "Y B [ ~]", "B Y [ ~]"));
}

// MIDL's G lies at the same place of its master file as MAIN's G.
TEST_F(linkage, a_repeated_CALL_pairs_the_items_of_another_group) {
    // Both CALLs reach the same Y. If finished pairs were remembered by position alone, those of
    // MIDL's G would be taken for repeats and be missing.
    work.add_program("MIDL", caller_items + "PROCEDURE DIVISION.\n    CALL 'SECOND' USING G.\n");
    EXPECT_THAT(links("    CALL 'SECOND' USING G.\n    CALL 'MIDL'.\n", {"G~"}),
                ElementsAre("Y1 G1 [G~]", "G1 Y1 [G~]", "Y2 G2 [G~]", "G2 Y2 [G~]", "Y1 G1#2 [G~]",
                            "G1#2 Y1 [G~]", "Y2 G2#2 [G~]", "G2#2 Y2 [G~]"));
}

TEST_F(linkage, the_parameters_of_a_main_program_come_from_the_JCL) {
    // The source is put together here because program_with writes a header without USING.
    work.add_program("MAIN", caller_items + "PROCEDURE DIVISION USING A G.\n    GOBACK.\n");
    analyse(work);
    std::vector<std::string> parameters;
    for (const relation& written : read_relations("PAY/MAIN")) {
        if (written.code == "JP") {
            parameters.push_back(written.from + ' ' + written.to);
        }
    }
    EXPECT_THAT(parameters, ElementsAre("MAIN A", "MAIN G"));
}

}  // namespace
}  // namespace kur::test
