// `kurexp`: writes the view files of one main program, of every main program, or of a group of them.
#pragma once

#include "platform/dos/console.h"

namespace kur::parser {

// One whole run in the current directory, as `kurprep.prs` asks for it. Gives the exit code. A stopped
// run over many programs is resumed behind the last one that it completed.
int expander_main(dos::console& console);

}  // namespace kur::parser
