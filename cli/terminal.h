#pragma once

// The few things the command line needs of the system's standard streams,
// the same on POSIX systems and on Windows.

#include <cstdio>
#include <string_view>

namespace tallywick::cli {

bool IsTerminal(std::FILE* stream);

// How many columns the terminal of `stream` is wide now; 80 when it cannot
// tell.
int TerminalColumns(std::FILE* stream);

// No line end translation: "\n" stays one byte on every system.
void UseBinaryMode(std::FILE* stream);

// Whether the stream is a Windows console; never elsewhere.
bool IsConsole(std::FILE* stream);

// Writes UTF-8 text to a Windows console through the system's own write,
// which the console decodes whole, where the C library's may garble it.
// Gives false when the write fails.
bool WriteToConsole(std::FILE* stream, std::string_view text);

// On Windows: a windowed program gets no console, so its standard output and
// error go to the console it was started from, unless they are redirected;
// and a console shows the UTF-8 the command line writes, file names beyond
// its own code page included, until the program ends. Nothing elsewhere.
void UseTheStartingConsole();

}  // namespace tallywick::cli
