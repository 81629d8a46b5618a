#pragma once

// The few things the command line needs of the system's standard streams:
// the same questions on every system, each answered in a file of its own
// (terminal_posix.cpp, terminal_windows.cpp).

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tallywick::cli {

// The width assumed when a terminal cannot tell its own.
inline constexpr int kUnknownColumns = 80;

bool IsTerminal(std::FILE* stream);

// How many columns the terminal of `stream` is wide now; kUnknownColumns
// when it cannot tell.
int TerminalColumns(std::FILE* stream);

// No line end translation: "\n" stays one byte on every system.
void UseBinaryMode(std::FILE* stream);

// Whether the stream is a Windows console; never elsewhere.
bool IsConsole(std::FILE* stream);

// Writes UTF-8 text (generalised UTF-8 for file names, text/wtf8.h) to a
// Windows console as UTF-16, which every console shows whole whatever its
// code page. Gives the system's reason when the write fails.
std::optional<std::string> WriteToConsole(std::FILE* stream, std::string_view text);

// On Windows: a windowed program gets no console, so its standard output and
// error go to the console it was started from, unless they are redirected.
// Nothing elsewhere.
void UseTheStartingConsole();

// A windowed program on Windows started with nowhere to write (no console,
// nothing redirected) shows the text in a message box and gives true;
// everywhere else gives false, and the text is to be written.
bool ShownInMessageBox(std::FILE* stream, const std::string& text);

// Writes text to stream, with no line end translation, and flushes it. When
// that fails, says so on standard error with the system's reason,
// "tallywick: write error: No space left on device", and gives false. The
// same on every system, on top of the questions above (terminal.cpp).
bool WriteAll(std::FILE* stream, const std::string& text);

}  // namespace tallywick::cli
