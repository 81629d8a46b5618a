#pragma once

// The few things the command line needs of the system's standard streams,
// the same on POSIX systems and on Windows.

#include <cstdio>

namespace tallywick::cli {

bool IsTerminal(std::FILE* stream);

// No line end translation: "\n" stays one byte on every system.
void UseBinaryMode(std::FILE* stream);

// A program built with the windows is a windowed program on Windows, which
// gets no console: its standard output and error then go to the console it
// was started from, unless they are redirected. Nothing elsewhere.
void UseTheStartingConsole();

}  // namespace tallywick::cli
