/*
 * Checks, row by row, that IsWindowsDeviceName judges only the last element of a path. A reserved
 * device name in any case counts, even with an extension or a blank before it. COM0, COM10, a
 * longer name, a device name used as a folder or as an extension, and the empty path do not count.
 */
#include "files/windows_device_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

// The name field only names the row; device is the expected answer.
struct NameRow {
    const char* name;
    std::filesystem::path path;
    bool device;
};

class WindowsDeviceNameTest : public testing::TestWithParam<NameRow> {};

TEST_P(WindowsDeviceNameTest, IsToldByTheNameAlone) {
    EXPECT_EQ(IsWindowsDeviceName(GetParam().path), GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsDeviceNameTest,
    testing::Values(NameRow{"Console", "CON", true}, NameRow{"NullLowerCase", "nul", true},
                    NameRow{"AuxWithExtension", "aux.txt", true},
                    NameRow{"PrinterInAFolder", "notes/PRN.tar.gz", true},
                    NameRow{"FirstPort", "COM1", true}, NameRow{"LastPrinterPort", "Lpt9.log", true},
                    NameRow{"BlankBeforeExtension", "con .txt", true},
                    NameRow{"ConsoleInput", "CONIN$", true},
                    NameRow{"ConsoleOutputWithExtension", "conout$.txt", true},
                    NameRow{"PortZero", "COM0", false}, NameRow{"PortTen", "COM10", false},
                    NameRow{"LongerName", "console.txt", false},
                    NameRow{"DeviceAsFolder", "CON/notes.txt", false},
                    NameRow{"DeviceAfterDot", "notes.con", false},
                    NameRow{"Ordinary", "notes.txt", false}, NameRow{"Empty", "", false}),
    testing_rows::RowName<NameRow>);

#ifdef _WIN32
// Built only for Windows, where superscript one and three count as port digits.
TEST(WindowsDeviceNameTest, SuperscriptDigitsNamePortsToo) {
    EXPECT_TRUE(IsWindowsDeviceName(std::filesystem::path(L"COM\u00B9.txt")));
    EXPECT_TRUE(IsWindowsDeviceName(std::filesystem::path(L"lpt\u00B3")));
}
#endif

}  // namespace
}  // namespace tallywick
