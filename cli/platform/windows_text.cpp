#include "cli/platform/windows_text.h"

#include <windows.h>

#include "text/wtf8.h"

namespace tallywick::cli {

std::string Utf8Of(std::wstring_view wide) {
    return Wtf8Of(std::u16string(wide.begin(), wide.end()));
}

std::wstring WideOf(std::string_view utf8) {
    const std::u16string utf16 = Utf16OfWtf8(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string SystemErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        return "system error " + std::to_string(error);
    }
    std::wstring reason(text, length);
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.')) {
        reason.pop_back();
    }
    return Utf8Of(reason);
}

}  // namespace tallywick::cli
