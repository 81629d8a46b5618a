#pragma once

namespace tallywick {

// For the command line as a program of its own, which starts without the
// window toolkit: the windows belong to the window program beside it,
// started with the same arguments. On Windows that program is tallywick.exe
// beside the console program tallywick.com, which cmd.exe and PowerShell
// find first, and the shell gets its prompt back at once, as it does for
// any windowed program. Elsewhere the window program takes this process's
// place, so that a shell waits for it as before and has its exit status.
// Returns the exit status: 0 once it has started (Windows), 1 if it could
// not be.
int StartWindowedProgram(char* argv[]);

}  // namespace tallywick
