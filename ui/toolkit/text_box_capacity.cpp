#include "ui/toolkit/text_box_capacity.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#ifdef _WIN32
#define NOMINMAX  // std::min stays a function
#include <windows.h>
#endif

namespace tallywick::ui {

namespace {

// Measured on lines of some 70 characters: the document keeps 2 bytes a
// character and about 400 a line, its layout about 3 a character more; an
// import holds the text it gathers once more while the box takes it, and an
// analysis reads the whole text out and keeps it for the letters view.
constexpr std::uint64_t kBytesPerCharacter = 14;

// The memory the system can give the program now, in bytes; 0 if it does
// not tell.
std::uint64_t AvailableMemory() {
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : 0;
#else
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::uint64_t kibibytes = 0;
    std::string unit;
    while (meminfo >> name >> kibibytes >> unit) {
        if (name == "MemAvailable:") {
            return kibibytes * 1024;
        }
    }
    return 0;
#endif
}

}  // namespace

std::uint64_t TextBoxCapacity(const QPlainTextEdit& box) {
    // The document ends with a block separator of its own.
    const std::uint64_t positions = std::numeric_limits<int>::max() - 1;
    const auto holds = static_cast<std::uint64_t>(box.document()->characterCount() - 1);
    const std::uint64_t available = AvailableMemory();
    if (available == 0) {
        return positions;
    }
    return std::min(positions, holds + available / kBytesPerCharacter);
}

}  // namespace tallywick::ui
