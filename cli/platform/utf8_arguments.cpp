#include "cli/platform/utf8_arguments.h"

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

#include "cli/platform/windows_text.h"
#endif

namespace tallywick::cli {

#ifdef _WIN32

std::vector<std::string> Utf8Arguments(int, char*[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 1; k < count; ++k) {
        arguments.push_back(Utf8Of(wide[k]));
    }
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

}  // namespace tallywick::cli
