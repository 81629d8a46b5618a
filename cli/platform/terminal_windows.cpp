#include "cli/platform/terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "cli/platform/windows_text.h"

namespace tallywick::cli {

namespace {

// Text laid out for a terminal, for a box that wraps its lines itself: the
// first paragraph (the usage) as it stands, then each paragraph and each
// option ("  --x") as one line.
std::wstring Reflowed(const std::wstring& text) {
    const std::size_t usageEnd = text.find(L"\n\n");
    if (usageEnd == std::wstring::npos) {
        return text;
    }
    std::wstring flowed = text.substr(0, usageEnd + 1);
    bool lineOpen = false;
    std::size_t start = usageEnd + 1;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring line = text.substr(start, end - start);
        if (lineOpen && !line.empty() && !line.starts_with(L"  -")) {
            flowed += L' ' + line.substr(std::min(line.find_first_not_of(L' '), line.size()));
        } else {
            flowed += (lineOpen ? L"\n" : L"") + line;
            if (line.empty()) {
                flowed += L'\n';
            }
        }
        lineOpen = !line.empty();
        start = end + 1;
    }
    return flowed;
}

// The stream's system handle; null where a windowed program has none.
HANDLE HandleOf(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    if (descriptor < 0) {
        return nullptr;
    }
    const intptr_t handle = _get_osfhandle(descriptor);
    // -2: a standard stream of a program started without one.
    return handle == -1 || handle == -2 ? nullptr : reinterpret_cast<HANDLE>(handle);
}

}  // namespace

bool IsTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

int TerminalColumns(std::FILE* stream) {
    // The visible window, not the buffer: a buffer wider than the window
    // would hide the end of the line.
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(HandleOf(stream), &info)) {
        return kUnknownColumns;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
}

void UseBinaryMode(std::FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }

bool IsConsole(std::FILE* stream) {
    DWORD mode = 0;
    return GetConsoleMode(HandleOf(stream), &mode) != 0;
}

std::optional<std::string> WriteToConsole(std::FILE* stream, std::string_view text) {
    std::fflush(stream);
    const HANDLE console = HandleOf(stream);
    std::wstring wide = WideOf(text);
    std::wstring_view left = wide;
    while (!left.empty()) {
        // Consoles take a limited amount at once.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(left.size(), 1 << 14));
        DWORD written = 0;
        if (!WriteConsoleW(console, left.data(), piece, &written, nullptr)) {
            return SystemErrorText(GetLastError());
        }
        if (written == 0) {
            return SystemErrorText(ERROR_WRITE_FAULT);
        }
        left.remove_prefix(written);
    }
    return std::nullopt;
}

void UseTheStartingConsole() {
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

bool ShownInMessageBox(std::FILE* stream, const std::string& text) {
    if (HandleOf(stream) != nullptr) {
        return false;
    }
    const std::wstring shown = Reflowed(WideOf(text));
    const UINT icon = stream == stderr ? MB_ICONWARNING : MB_ICONINFORMATION;
    MessageBoxW(nullptr, shown.c_str(), L"Tallywick", MB_OK | icon);
    return true;
}

}  // namespace tallywick::cli
