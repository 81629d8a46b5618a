#pragma once

// Whether the tests run under Wine rather than on Windows itself: a few
// results depend on fonts, which Wine's offscreen drawing takes from other
// files than Windows does.

#ifdef _WIN32
#include <windows.h>
#endif

namespace tallywick::testing_support {

inline bool RunsUnderWine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace tallywick::testing_support
