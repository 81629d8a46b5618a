#pragma once

#include "cli/command_line.h"

namespace tallywick {

// The window program: the main window, with the command line's files
// imported in order once it is shown. The toolkit is handed the program's
// name (argv[0]) and the command line's toolkit options, nothing else.
// Gives the exit status; 1 without a usable display or when the toolkit
// cannot start.
int RunWindowProgram(const char* programName, const cli::CommandLine& command);

}  // namespace tallywick
