#include "cli/terminal.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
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

void UseBinaryMode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

void UseTheStartingConsole() {
#ifdef _WIN32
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
#endif
}

}  // namespace tallywick::cli
