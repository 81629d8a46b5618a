#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/windowed_program_start.h"
#include "cli/platform/terminal.h"

namespace tallywick {

int StartWindowedProgram(char* argv[]) {
    namespace fs = std::filesystem;
    // Found from where this program is, installed (bin/ beside libexec/) or
    // built alike; the name it was started by may be a link or no path.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path windowed =
        ((error ? fs::path(argv[0]) : self).parent_path() / TALLYWICK_WINDOW_PROGRAM)
            .lexically_normal();
    ::execv(windowed.c_str(), argv);
    cli::WriteAll(stderr, "tallywick: the window program " + windowed.string() +
                              " cannot be started: " + std::strerror(errno) + "\n");
    return 1;
}

}  // namespace tallywick
