/*
 * Runs the preprocessor on the terminal and returns its exit code.
 */
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "prep/preprocessor.h"

int main() {
    dos::survive_file_size_limit();
    dos::terminal console;
    return kur::prep::preprocessor_main(console);
}
