/*
 * Runs small COBOL programs through the analyser to check which verbs leave no relations, where
 * messages and relations are said to stand, and whether damaged statements can end a run early.
 * The table test hands its rows to expect_relations. The other two build a workspace, call analyse
 * and only then read the results, since the readers look at the files of the last run.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "tests/parser/verbs/relation_table.h"

namespace kur::test {
namespace {

using testing::ElementsAre;

// clang-format off
TEST(dispatch, verbs_without_relations) {
    // The first row strings many verbs together, so an unexpected relation or message from any of
    // them fails it. CHAIN and SUPPRESS leave no relations either, but each is reported.
    expect_relations(plain_items, {
        {"CANCEL A CLOSE A COMMIT CONTINUE DISABLE A ELSE ENABLE A END-IF END-PERFORM ENTER A EXHIBIT A "
         "GENERATE A GOBACK INITIATE A NEXT SENTENCE OTHERWISE PURGE A READY TRACE RECEIVE A RESET ROLLBACK "
         "SEEK A SEND A STOP RUN TERMINATE A THEN UNLOCK A USE A", {}},
        {"CHAIN A SUPPRESS PRINTING", {}, {"DATA0002 CHAIN A", "DATA0002 SUPPRESS PRINTING"}},
    });
}
// clang-format on

// The reader is one line ahead, so a message names the line behind its statement.
TEST(dispatch, messages_name_the_copybook_and_relations_the_program) {
    const workspace work;
    work.add_program("MAIN", program_with(plain_items, "COPY BOOK"));
    work.add_copybook("BOOK", R"(
    CHAIN A.
    MOVE A TO LOST.
    MOVE A.
    STRING A.
    SET A.
    READ LOST.
    WRITE A.
    CONTINUE.
)");
    analyse(work);
    EXPECT_THAT(message_places(),
                ElementsAre("DATA0002 MAIN.CBL|BOOK.cpy|2", "DATA0002 MAIN.CBL||3",
                            "DATA0067 MAIN.CBL|MOVE_function()|4", "DATA0067 MAIN.CBL||5",
                            "DATA0028 MAIN.CBL|BOOK.cpy|6", "DATA0057 MAIN.CBL|get_fd_record()|0",
                            "DATA0007 MAIN|get_fd_name()|0"));
    EXPECT_EQ(place_of(relations_of_PARA().at(0)), "MAIN: MOVE A TO LOST.");
}

// Every statement that can be made of these by leaving out their end, or one of their words.
TEST(dispatch, no_malformed_statement_stops_the_run) {
    const std::string_view statements[] = {
        "ACCEPT T ( I ) FROM DATE",
        "ADD CORR TABLES TO TABLES GIVING C",
        "ALTER P1 TO PROCEED TO P2 OF P3",
        "CALL 'NONE' USING BY CONTENT LENGTH OF T ( I ) A",
        "COMPUTE A = FUNCTION MAX ( B ) + ( C )",
        "DELETE F RECORD",
        "DISPLAY T OF TABLES UPON CONSOLE",
        "DIVIDE A BY B GIVING C REMAINDER D",
        "EVALUATE A ALSO B WHEN 1 THRU 2 ALSO ANY",
        "EXAMINE A TALLYING ALL B",
        "GO TO P1 OF P2 DEPENDING ON A",
        "IF ( A = B ) AND NOT ZERO",
        "INITIALIZE A REPLACING NUMERIC BY 0",
        "INSPECT A REPLACING ALL B BY C",
        "MERGE F ON KEY R USING F OUTPUT PROCEDURE P1",
        "MOVE CORR T IN TABLES TO R IN F",
        "OPEN INPUT F OUTPUT F",
        "PERFORM P1 THRU P2 TEST AFTER VARYING I FROM 1 UNTIL A AFTER J UNTIL B",
        "READ F INTO A KEY IS B",
        "SEARCH ALL T VARYING I",
        "SET A UP BY B C TO ON",
        "SET ADDRESS OF A TO B",
        "SORT F ON KEY R INPUT PROCEDURE P1 GIVING F",
        "START F KEY = R",
        "STRING A DELIMITED BY B INTO C POINTER D",
        "UNSTRING A DELIMITED B INTO C DELIMITER IN D COUNT IN I POINTER J TALLYING IN N",
        "WRITE R FROM A ADVANCING B",
        "EXEC CICS READ INTO ( ADDRESS OF A ) RIDFLD ( B )",
        "EXEC SQL DECLARE C1 CURSOR FROM T1",
        "EXEC SQL INSERT INTO T1 VALUES : A",
        "EXEC SQL PREPARE S1 FROM :A",
        "EXEC SQL SELECT INTO :A FROM T1 WHERE :B SELECT FROM T2",
    };
    std::string all;
    for (const std::string_view statement : statements) {
        // A block keeps two words, such as EXEC SQL, and is closed by END-EXEC; other statements
        // keep only their verb.
        const bool is_block = statement.starts_with("EXEC ");
        const std::string end = is_block ? " END-EXEC. " : " . ";
        std::string_view rest = after_first_word(is_block ? after_first_word(statement) : statement);
        // Each turn adds two statements: the words before the current one, and the whole without
        // it. DELETE F RECORD gives DELETE and DELETE RECORD, then DELETE F twice.
        while (!rest.empty()) {
            const std::string front{statement.substr(0, statement.size() - rest.size())};
            take_word(rest);
            all += front + end + front + std::string{rest} + end;
        }
    }
    const std::string file = R"(
ENVIRONMENT DIVISION.
FILE-CONTROL.
    SELECT F ASSIGN TO FDD.
DATA DIVISION.
FD  F.
01  R PIC X.)";
    const workspace work;
    // The FD already brings a DATA DIVISION header, so the one in plain_items is cut off.
    work.add_program("MAIN", program_with(file + std::string{*after(plain_items, "DATA DIVISION.")},
                                          all + "DISPLAY 'END' IX"));
    analyse(work);
    // IX is in none of the statements above, so its one DS relation proves that the parser got
    // through to the final DISPLAY.
    EXPECT_EQ(std::ranges::count_if(
                  relations_of_PARA(),
                  [](const relation& written) { return written.from == "IX" && written.code == "DS"; }),
              1);
}

}  // namespace
}  // namespace kur::test
