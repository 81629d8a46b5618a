#include "cli/platform/console_input.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "cli/platform/windows_text.h"
#include "files/text_file_input.h"

namespace tallywick::cli {

namespace {

constexpr wchar_t kCtrlZ = 0x1A;

}  // namespace

ConsoleInput ConsoleInput::StandardInput() { return ConsoleInput(GetStdHandle(STD_INPUT_HANDLE)); }

std::size_t ConsoleInput::Read(char* buffer, std::size_t size) {
    while (handedOver_ == typed_.size()) {
        if (ended_ || !ReadLine()) {
            return 0;
        }
    }
    const std::size_t count = std::min(size, typed_.size() - handedOver_);
    std::memcpy(buffer, typed_.data() + handedOver_, count);
    handedOver_ += count;
    return count;
}

bool ConsoleInput::ReadLine() {
    std::wstring units(4096, L'\0');
    std::size_t start = 0;
    if (heldUnit_ != 0) {
        units[start++] = heldUnit_;
        heldUnit_ = 0;
    }
    DWORD read = 0;
    if (!ReadConsoleW(console_, units.data() + start, static_cast<DWORD>(units.size() - start),
                      &read, nullptr)) {
        throw InputFailure(failures::kDeviceIoError, EIO);
    }
    units.resize(start + read);
    if (read == 0) {
        ended_ = true;
    }
    std::wstring_view line = units;
    if (atLineStart_ && !line.empty() && line.front() == kCtrlZ) {
        ended_ = true;
        line = {};
    }
    if (!ended_ && !line.empty() && line.back() >= 0xD800 && line.back() <= 0xDBFF) {
        heldUnit_ = line.back();
        line.remove_suffix(1);
    }
    if (!line.empty()) {
        atLineStart_ = line.back() == L'\n';
    }
    typed_ = Utf8Of(line);
    handedOver_ = 0;
    return !typed_.empty() || !ended_;
}

}  // namespace tallywick::cli
