#include "cli/terminal.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace tallywick::cli {

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

int TerminalColumns(std::FILE* stream) {
    constexpr int kUnknownColumns = 80;
#ifdef _WIN32
    // The visible window, not the buffer: a buffer wider than the window
    // would hide the end of the line.
    CONSOLE_SCREEN_BUFFER_INFO info;
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (!GetConsoleScreenBufferInfo(console, &info)) {
        return kUnknownColumns;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
#else
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return kUnknownColumns;
    }
    return size.ws_col;
#endif
}

void UseBinaryMode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

#ifdef _WIN32
namespace {

void AttachToTheStartingConsole() {
    const bool outLost = _fileno(stdout) < 0;
    const bool errLost = _fileno(stderr) < 0;
    if ((!outLost && !errLost) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (outLost) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (errLost) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

// The console belongs to the shell too: its code page is given back.
UINT shellsCodePage = 0;

void GiveBackTheCodePage() { SetConsoleOutputCP(shellsCodePage); }

}  // namespace
#endif

bool IsConsole([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
#else
    return false;
#endif
}

bool WriteToConsole([[maybe_unused]] std::FILE* stream, [[maybe_unused]] std::string_view text) {
#ifdef _WIN32
    std::fflush(stream);
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    while (!text.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 16));
        if (!WriteFile(console, text.data(), piece, &written, nullptr) || written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
#else
    return false;
#endif
}

void UseTheStartingConsole() {
#ifdef _WIN32
    AttachToTheStartingConsole();
    if ((IsConsole(stdout) || IsConsole(stderr)) && GetConsoleOutputCP() != CP_UTF8) {
        shellsCodePage = GetConsoleOutputCP();
        if (SetConsoleOutputCP(CP_UTF8)) {
            std::atexit(GiveBackTheCodePage);
        }
    }
#endif
}

}  // namespace tallywick::cli
