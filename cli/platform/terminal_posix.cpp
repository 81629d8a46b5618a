#include "cli/platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tallywick::cli {

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

int TerminalColumns(std::FILE* stream) {
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return kUnknownColumns;
    }
    return size.ws_col;
}

// "\n" is one byte here already; a terminal is written as any file is.
void UseBinaryMode(std::FILE*) {}

bool IsConsole(std::FILE*) { return false; }

std::optional<std::string> WriteToConsole(std::FILE*, std::string_view) {
    return "no console on this system";
}

void UseTheStartingConsole() {}

bool ShownInMessageBox(std::FILE*, const std::string&) { return false; }

}  // namespace tallywick::cli
