/*
 * Answers from the file name alone: the part before the first dot or colon is upper-cased in
 * ASCII, trailing blanks are dropped, and the result is matched against the plain device names, or
 * against COM or LPT followed by one device digit.
 */
#include "files/windows_device_name.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace tallywick {

namespace {

char32_t Upper(char32_t character) {
    return character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
}

// COM0 and LPT0 are not devices, so 0 is left out.
bool IsDeviceDigit(char32_t character) {
    return (character >= U'1' && character <= U'9') || character == U'¹' || character == U'²' ||
           character == U'³';
}

}  // namespace

bool IsWindowsDeviceName(const std::filesystem::path& path) {
    // What comes before the first dot, less the blanks Windows drops. The
    // name's own units, UTF-16 on Windows: no conversion that could fail.
    using Unit = std::make_unsigned_t<std::filesystem::path::value_type>;
    const std::filesystem::path file = path.filename();
    std::u32string name;
    for (const auto unit : file.native()) {
        // Going through the unsigned unit keeps bytes above 0x7F from sign-extending.
        const auto character = static_cast<char32_t>(static_cast<Unit>(unit));
        if (character == U'.' || character == U':') {
            break;
        }
        name.push_back(Upper(character));
    }
    // For example "nul .txt" gives "NUL " and then "NUL".
    while (!name.empty() && name.back() == U' ') {
        name.pop_back();
    }

    constexpr std::array<std::u32string_view, 6> kPlainDevices = {U"CON", U"NUL", U"AUX",
                                                                  U"PRN", U"CONIN$", U"CONOUT$"};
    if (std::find(kPlainDevices.begin(), kPlainDevices.end(), name) != kPlainDevices.end()) {
        return true;
    }
    const std::u32string_view numbered(name);
    // The size must be exactly four, so "COM1" matches and "COM10" does not.
    return numbered.size() == 4 && (numbered.starts_with(U"COM") || numbered.starts_with(U"LPT")) &&
           IsDeviceDigit(numbered[3]);
}

}  // namespace tallywick
