#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/windowed_program_start.h"
#include "cli/platform/terminal.h"

namespace tallywick {

namespace {

// The window program copies a large text whole more than once (the text box
// hands it over, an import gathers it); a fresh page of 4 KiB costs a fault
// each, which on a virtual machine can take longer than the copy itself.
// glibc's allocator can ask for pages of 2 MiB for its large blocks instead;
// a C library without the setting passes over it.
void AskForHugePages() {
    constexpr std::string_view kSetting = "glibc.malloc.hugetlb=1";
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    std::string wanted(kSetting);
    if (tunables != nullptr && *tunables != '\0') {
        if (std::string_view(tunables).find("glibc.malloc.hugetlb=") != std::string_view::npos) {
            return;  // the user's own choice
        }
        wanted = std::string(tunables) + ":" + wanted;
    }
    ::setenv("GLIBC_TUNABLES", wanted.c_str(), 1);
}

}  // namespace

int StartWindowedProgram(char* argv[]) {
    namespace fs = std::filesystem;
    // Found from where this program is, installed (bin/ beside libexec/) or
    // built alike; the name it was started by may be a link or no path.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path windowed =
        ((error ? fs::path(argv[0]) : self).parent_path() / TALLYWICK_WINDOW_PROGRAM)
            .lexically_normal();
    AskForHugePages();
    ::execv(windowed.c_str(), argv);
    cli::WriteAll(stderr, "tallywick: the window program " + windowed.string() +
                              " cannot be started: " + std::strerror(errno) + "\n");
    return 1;
}

}  // namespace tallywick
