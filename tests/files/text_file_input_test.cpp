#include "files/text_file_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temporary_folder.h"
#include "text/failure.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tallywick {
namespace {

namespace fs = std::filesystem;

fs::path Utf8Path(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

template <typename Work>
int FailureNumberOf(Work work) {
    try {
        work();
        return 0;
    } catch (const Failure& failure) {
        return failure.Number();
    }
}

int FailureNumberOfReading(const fs::path& path) {
    return FailureNumberOf([&] { ReadFileBytes(path); });
}

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

TEST(ReadFileBytes, EachWayToFailHasTheFailureAUserKnows) {
    const TemporaryFolder folder;
    EXPECT_EQ(FailureNumberOfReading(folder.Path() / "missing.txt"), 53);
    EXPECT_EQ(FailureNumberOfReading(folder.Path() / "no such folder" / "x.txt"), 76);
    EXPECT_EQ(FailureNumberOfReading(folder.Path()), 75);
    EXPECT_EQ(FailureNumberOfReading(fs::path()), 75);
    EXPECT_EQ(FailureNumberOfReading(kNullDevice), 75) << "a device is not a text file";
}

int FailureNumberOfLookingAt(const fs::path& path) {
    return FailureNumberOf([&] { LookAtNamedInput(path); });
}

// The command line's look at each name before any is read: a wrong name
// fails as reading it would; a device is no regular file, and looked at
// without opening, so a FIFO without a writer would not keep it waiting.
TEST(LookAtNamedInput, GivesARegularFilesSizeAndFailsAsReadingWould) {
    const TemporaryFolder folder;
    EXPECT_EQ(LookAtNamedInput(Utf8Path(folder.Write("caf\u00e9.txt", "twelve bytes"))), 12u);
    EXPECT_EQ(LookAtNamedInput(kNullDevice), std::nullopt);
    EXPECT_EQ(FailureNumberOfLookingAt(folder.Path() / "missing.txt"), 53);
    EXPECT_EQ(FailureNumberOfLookingAt(folder.Path() / "no such folder" / "x.txt"), 76);
    EXPECT_EQ(FailureNumberOfLookingAt(folder.Path()), 75);
#ifndef _WIN32
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LookAtNamedInput(fifo), std::nullopt);
#endif
}

TEST(ReadFileBytes, ReadsAFileWhoseNameIsNotAscii) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("caf\u00e9 \u00f1 \u6587.txt", "every\r\nbyte\x1A\xFF");
    EXPECT_EQ(ReadFileBytes(Utf8Path(path)), "every\r\nbyte\x1A\xFF");
}

#ifdef _WIN32
// Reading the console's input would wait for a user; a port, for a device.
TEST(ReadFileBytes, WindowsDeviceNamesAreRefusedUnread) {
    const TemporaryFolder folder;
    EXPECT_EQ(FailureNumberOfReading("CONIN$"), 75);
    EXPECT_EQ(FailureNumberOfReading(folder.Path() / "con.txt"), 75);
    EXPECT_EQ(FailureNumberOfReading(folder.Path() / "COM1"), 75);
}

// Windows refuses a file that another program holds open without sharing it.
TEST(ReadFileBytes, AFileHeldOpenWithoutSharingIsPermissionDenied) {
    const TemporaryFolder folder;
    const fs::path path = Utf8Path(folder.Write("held.txt", "secret"));
    const HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const int number = FailureNumberOfReading(path);
    ::CloseHandle(held);
    EXPECT_EQ(number, 70);
}
#else
// Root reads every file, so the refusal is shown by a child process that has
// given up root for an ordinary user.
int FailureNumberOfReadingAsAnOrdinaryUser(const fs::path& path) {
    if (::geteuid() != 0) {
        return FailureNumberOfReading(path);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped ? FailureNumberOfReading(path) : 255);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReadFileBytes, WhatTheUserMayNotReadIsPermissionDenied) {
    const TemporaryFolder folder;
    const fs::path unreadable = Utf8Path(folder.Write("locked.txt", "secret"));
    fs::create_directory(folder.Path() / "shut");
    const fs::path behindAShutFolder = Utf8Path(folder.Write("shut/inside.txt", "secret"));
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);  // let it in
    fs::permissions(unreadable, fs::perms::none);
    fs::permissions(folder.Path() / "shut", fs::perms::owner_all);

    EXPECT_EQ(FailureNumberOfReadingAsAnOrdinaryUser(unreadable), 70);
    EXPECT_EQ(FailureNumberOfReadingAsAnOrdinaryUser(behindAShutFolder), 70)
        << "a folder that may not be searched hides the file, which may well be there";
}
#endif

}  // namespace
}  // namespace tallywick
