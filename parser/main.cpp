/*
 * Sets up the DOS console and runs the expander on it.
 */
#include "parser/walk/expander.h"
#include "platform/dos/console.h"
#include "platform/dos/file.h"

int main() {
    dos::survive_file_size_limit();
    dos::terminal console;
    return kur::parser::expander_main(console);
}
