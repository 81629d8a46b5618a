#include <windows.h>

#include <cstdio>
#include <string>

#include "app/windowed_program_start.h"
#include "cli/platform/terminal.h"
#include "cli/platform/windows_text.h"

namespace tallywick {

namespace {

std::wstring ThisProgramsPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int StartWindowedProgram(char*[]) {
    std::wstring windowed = ThisProgramsPath();
    const std::size_t extension = windowed.find_last_of(L".\\/");
    if (extension != std::wstring::npos && windowed[extension] == L'.') {
        windowed.resize(extension);
    }
    windowed += L".exe";

    // The command line as the shell gave it, so that every argument reaches
    // the windowed program exactly as typed.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // A windowed program has no console: none of the shell's streams goes
    // with it, so nothing it or its toolkit might say lands after the
    // shell's prompt.
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(windowed.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        cli::WriteAll(stderr, "tallywick: " + cli::Utf8Of(windowed) +
                                  ": the windowed program could not be started (" +
                                  cli::SystemErrorText(error) + ")\n");
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace tallywick
