#pragma once

// The few things the command line needs of the system's standard streams,
// the same on POSIX systems and on Windows.

#include <cstdio>

namespace tallywick::cli {

bool IsTerminal(std::FILE* stream);

// No line end translation: "\n" stays one byte on every system.
void UseBinaryMode(std::FILE* stream);

}  // namespace tallywick::cli
