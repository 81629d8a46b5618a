#pragma once

namespace tallywick {

// For the console program on Windows (tallywick.com), which cmd.exe and
// PowerShell find before tallywick.exe: the windows belong to the windowed
// program beside it, started with the same command line so that the shell
// gets its prompt back at once, as it does for any windowed program.
// Returns the exit status: 0 once it has started, 1 if it could not be.
int StartWindowedProgram();

}  // namespace tallywick
