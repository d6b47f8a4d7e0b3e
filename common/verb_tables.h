// The verbs of COBOL, EXEC CICS and EXEC SQL. A verb's number is its position in its table; the
// enumerations name the ones that some part of the system treats on their own.
#pragma once

#include <string_view>

namespace kur {

enum class language { COBOL = 1, CICS = 2, SQL = 3, other_EXEC = 4 };

enum class COBOL_verb {
    none = -1,
    ACCEPT = 0,
    ADD = 1,
    ALTER = 2,
    CALL = 3,
    CHAIN = 5,
    COMPUTE = 8,
    CONTINUE = 9,
    DELETE = 10,
    DISPLAY = 12,
    DIVIDE = 13,
    ELSE = 14,
    END = 16,
    END_ACCEPT = 17,  // the first scope terminator
    END_WRITE = 39,   // the last
    ENTRY = 41,
    EVALUATE = 42,
    EXAMINE = 43,
    EXEC = 44,
    EXECUTE = 45,
    EXIT = 47,
    GO = 49,
    GOBACK = 50,
    IF = 51,
    INITIALIZE = 52,
    INSPECT = 54,
    MERGE = 55,
    MOVE = 56,
    MULTIPLY = 57,
    NEXT = 58,
    NOTE = 59,
    OPEN = 60,
    OTHERWISE = 61,
    PERFORM = 62,
    READ = 64,
    RELEASE = 67,
    RETURN = 69,
    REWRITE = 70,
    SEARCH = 72,
    SET = 75,
    SORT = 76,
    START = 77,
    STRING = 79,
    SUBTRACT = 80,
    SUPPRESS = 81,
    TRANSFORM = 85,
    UNSTRING = 87,
    USE = 88,
    WHEN = 89,
    WRITE = 90,
};

enum class CICS_verb {
    none = -1,
    JOURNAL = 11,
    LINK = 12,
    READ = 14,
    READNEXT = 15,
    READPREV = 16,
    READQ = 17,
    RECEIVE = 18,
    RETRIEVE = 20,
    RETURN = 21,
    REWRITE = 22,
    SEND = 24,
    WRITE = 31,
    WRITEQ = 32,
    XCTL = 33,
};

enum class SQL_verb {
    none = -1,
    CREATE = 6,
    DECLARE = 7,
    FETCH = 14,
    INSERT = 17,
    PREPARE = 21,
    SELECT = 24,
    UPDATE = 26,
};

// One period behind the word is ignored. `statement` is what stands before the word in its statement:
// the END of "READ ... AT END" and the NEXT of "READ ... NEXT RECORD" are no verbs.
COBOL_verb COBOL_verb_code(std::string_view word, std::string_view statement = {});

CICS_verb CICS_verb_code(std::string_view word);
SQL_verb SQL_verb_code(std::string_view word);

}  // namespace kur
