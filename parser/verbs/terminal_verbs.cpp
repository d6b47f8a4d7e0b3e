/*
 * Records which data items a program exchanges with the outside world through ACCEPT and DISPLAY.
 * Both strip the screen and device words from ctx.temp_buffer, look up what remains, write a flow
 * relation for the paragraph and then one relation for the operand and for the named items of a
 * group. The outside world is no_element: ACCEPT has it as the source, DISPLAY as the target.
 */
#include "parser/verbs/terminal_verbs.h"

#include "parser/index/group_walk.h"

namespace kur::parser {
namespace {

void delete_screen_words(verb_context& ctx) {
    // clang-format off
    delete_reserved_word(ctx.temp_buffer, {
        " NOT ", " ON ", " EXCEPTION ", " LINE ", " NUMBER ", " AT ", " FROM ", " MESSAGE ", " COUNT ", " UPON ",
        " NO ", " ADVANCING ", " CRT-UNDER ", " USER ", " NAME ", " ESCAPE ", " KEY ", " COLUMN ", " COL ",
        " CRT ", " MODE ", " IS ", " BLOCK ", " WITH ", " AUTO ", " AUTO-SKIP ", " BELL ", " BEEP ", " BLINK ",
        " FULL ", " LENGTH-CHECK ", " GRID ", " ERASE ", " EOL ", " EOS ", " HIGHLIGHT ", " LOWLIGHT ",
        " LEFTLINE ", " OVERLINE ", " PROMPT ", " CHARACTER ", " REQUIRED ", " EMPTY-CHECK ", " REVERSE-VIDEO ",
        " SECURE ", " NO-ECHO ", " SIZE ", " UNDERLINE ", " FOREGROUND-COLOR ", " FOREGROUND-COLOUR ",
        " BACKGROUND-COLOR ", " BACKGROUND-COLOUR ", " CONTROL ", " LEFT-JUSTIFY ", " RIGHT-JUSTIFY ",
        " SPACE-FILL ", " TRAILING-SIGN ", " UPDATE ", " ZERO-FILL "});
    // clang-format on
}

// Relates the operand, and the named items of a group, to the outside world.
void write_group_accept_display(verb_context& ctx, const element_record& operand, relation_code code) {
    std::vector<const element_record*> items;
    if (operand.is_group) {
        items = named_subordinates(ctx.elements, operand);
    }
    // The operand goes in front of its subordinates, so a group is written before its parts and an
    // elementary item is a list of one.
    items.insert(items.begin(), &operand);
    for (const element_record* item : items) {
        if (code == relation_code::accept) {
            write_relation(ctx, no_element, item->number, code);
        } else {
            write_relation(ctx, item->number, no_element, code);
        }
    }
}

}  // namespace

void ACCEPT_function(verb_context& ctx) {
    prepare_statement(ctx);
    delete_screen_words(ctx);
    find_delete_subscripts(ctx);
    // Just the name behind the verb is the receiver; in ACCEPT A FROM B the word FROM is already
    // gone and B is left unread.
    if (const auto item = qualified_name(ctx, after_verb(ctx.temp_buffer))) {
        flows_in(ctx, item->number);
        write_group_accept_display(ctx, *item, relation_code::accept);
    }
}

void DISPLAY_function(verb_context& ctx) {
    prepare_statement(ctx);
    // UPON must be handled here, before delete_screen_words strips the bare word; otherwise
    // DISPLAY A UPON P would leave P standing as a second operand.
    delete_reserved_word_w_var(ctx.temp_buffer, " UPON ");
    delete_screen_words(ctx);
    find_delete_subscripts(ctx);
    for (const std::string_view operand : operands(after_verb(ctx.temp_buffer))) {
        if (const auto item = data_item(ctx, operand)) {
            flows_out(ctx, item->number);
            write_group_accept_display(ctx, *item, relation_code::display);
        }
    }
}

}  // namespace kur::parser
