#include "app/windowed_program_start.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "cli/report_output.h"
#include "cli/utf8_arguments.h"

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

std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text, length);
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.')) {
        reason.pop_back();
    }
    return cli::Utf8Of(reason.c_str());
}

}  // namespace

int StartWindowedProgram() {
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
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(windowed.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        cli::WriteAll(stderr, "tallywick: " + cli::Utf8Of(windowed.c_str()) +
                                  ": the windowed program could not be started (" +
                                  SystemReason(error) + ")\n");
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace tallywick
