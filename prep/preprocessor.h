// `kurprep`: turns a directory of COBOL programs into a project.
#pragma once

#include "platform/dos/console.h"

namespace kur::prep {

// One whole run in the current directory, as `kurprep.prs` asks for it. Gives the exit code. A run that
// was stopped, in whichever phase, is resumed behind the last program that its first pass finished.
int preprocessor_main(dos::console& console);

}  // namespace kur::prep
