#include "ui/toolkit/text_box_capacity.h"

#include <algorithm>
#include <fstream>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX  // which the C++ library may have set already
#define NOMINMAX  // std::min stays a function
#endif
#include <windows.h>
#endif

namespace tallywick::ui {

namespace {

// The box keeps 2 bytes a character and 8 a line; an undo step may keep
// the text it replaced, and an analysis keeps a copy for the letters view.
constexpr std::uint64_t kBytesPerCharacter = 7;

// 8 GB of text: beyond any file a person reads, within what offsets and
// the letters view's strings count.
constexpr std::uint64_t kMostCharacters = std::uint64_t{1} << 32;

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

std::uint64_t TextBoxCapacity(std::uint64_t holds) {
    const std::uint64_t available = AvailableMemory();
    if (available == 0) {
        return kMostCharacters;
    }
    return std::min(kMostCharacters, holds + available / kBytesPerCharacter);
}

}  // namespace tallywick::ui
