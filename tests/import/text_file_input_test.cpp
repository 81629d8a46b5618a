#include "import/text_file_input.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analysis/failure.h"

namespace tallywick {
namespace {

namespace fs = std::filesystem;

int FailureNumberOfReading(const fs::path& path) {
    try {
        ReadFileBytes(path);
        return 0;
    } catch (const Failure& failure) {
        return failure.Number();
    }
}

// Root reads every file, so the refusal is shown by a child process that has
// given up root for an ordinary user.
TEST(ReadFileBytes, AFileWithoutReadPermissionIsPermissionDenied) {
    const fs::path path =
        fs::temp_directory_path() / ("tallywick-locked-" + std::to_string(::getpid()));
    std::ofstream(path) << "secret";
    fs::permissions(path, fs::perms::none);

    int number = 0;
    if (::geteuid() != 0) {
        number = FailureNumberOfReading(path);
    } else {
        const pid_t child = ::fork();
        if (child == 0) {
            constexpr uid_t kNobody = 65534;
            const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
            ::_exit(dropped ? FailureNumberOfReading(path) : 255);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        number = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::remove(path);
    EXPECT_EQ(number, 70);
}

}  // namespace
}  // namespace tallywick
