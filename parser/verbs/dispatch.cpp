/*
 * Picks the handler for a statement from the class and the number of its verb, which the reader
 * holds. COBOL verbs go to their functions through dispatch_COBOL(), CICS and SQL commands to
 * dispatchers of their own. A handler may throw statement_abandoned; nothing here catches it, so
 * it passes on to the caller of dispatch_verb().
 */
#include "parser/verbs/dispatch.h"

#include "parser/verbs/arithmetic.h"
#include "parser/verbs/cics.h"
#include "parser/verbs/control_flow.h"
#include "parser/verbs/data_movement.h"
#include "parser/verbs/file_verbs.h"
#include "parser/verbs/sql.h"
#include "parser/verbs/string_verbs.h"
#include "parser/verbs/terminal_verbs.h"

namespace kur::parser {
namespace {

void unknown_verb(verb_context& ctx) {
    report_statement(ctx.reader, data_problem::not_found);
}

// A new verb needs a case of its own. Without one it falls to `default` and leaves no trace, not
// even a message.
void dispatch_COBOL(verb_context& ctx, COBOL_verb verb) {
    using enum COBOL_verb;
    switch (verb) {
        case ACCEPT: return ACCEPT_function(ctx);
        case ADD: return ADD_function(ctx);
        case ALTER: return ALTER_function(ctx);
        case COMPUTE: return COMPUTE_function(ctx);
        case DELETE: return DELETE_function(ctx);
        case DISPLAY: return DISPLAY_function(ctx);
        case DIVIDE: return DIVIDE_function(ctx);
        case EVALUATE: return EVALUATE_function(ctx);
        case EXAMINE: return EXAMINE_function(ctx);
        case GO: return GO_function(ctx);
        case IF: return IF_function(ctx);
        case INITIALIZE: return INITIALIZE_function(ctx);
        case INSPECT: return INSPECT_function(ctx);
        case MERGE: return MERGE_function(ctx);
        case MOVE: return MOVE_function(ctx);
        case MULTIPLY: return MULTIPLY_function(ctx);
        case OPEN: return OPEN_function(ctx);
        case PERFORM: return PERFORM_function(ctx);
        case READ: return READ_function(ctx);
        case RELEASE: return RELEASE_function(ctx);
        case RETURN: return RETURN_function(ctx);
        case REWRITE: return REWRITE_function(ctx);
        case SEARCH: return SEARCH_function(ctx);
        case SET: return SET_function(ctx);
        case SORT: return SORT_function(ctx);
        case START: return START_function(ctx);
        case STRING: return STRING_function(ctx);
        case SUBTRACT: return SUBTRACT_function(ctx);
        case TRANSFORM: return TRANSFORM_function(ctx);
        case UNSTRING: return UNSTRING_function(ctx);
        case WHEN: return WHEN_function(ctx);
        case WRITE: return WRITE_function(ctx);

        // A statement with one of these verbs is reported if it gets here, whereas those under
        // `default` are passed over in silence.
        case none:
        case CALL:
        case CHAIN:
        case ENTRY:
        case EXEC:
        case EXECUTE:
        case NOTE:
        case SUPPRESS: return unknown_verb(ctx);

        default: return;  // CLOSE, STOP, the scope terminators and the rest record nothing
    }
}

}  // namespace

void dispatch_verb(verb_context& ctx) {
    // The number means something only together with the class, because the three verb enumerations
    // are counted separately. The class has to be looked at before the cast.
    const int verb = ctx.reader.verb_number;
    switch (ctx.reader.verb_class) {
        case language::COBOL: return dispatch_COBOL(ctx, static_cast<COBOL_verb>(verb));
        case language::CICS: return dispatch_CICS(ctx, static_cast<CICS_verb>(verb));
        case language::SQL: return dispatch_SQL(ctx, static_cast<SQL_verb>(verb));
        case language::other_EXEC: return;
    }
}

}  // namespace kur::parser
