#include "cli/platform/wildcards.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "cli/platform/windows_text.h"

namespace tallywick::cli {

namespace {

// Where the name's last part starts, after its folder or drive.
std::size_t LastPartStart(const std::wstring& name) {
    const std::size_t separator = name.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? 0 : separator + 1;
}

bool HasWildcard(const std::wstring& name) {
    return name.find_first_of(L"*?", LastPartStart(name)) != std::wstring::npos;
}

// The files the pattern matches in name order, each named with the
// pattern's folder part as written; folders are left out, as they cannot
// be counted.
std::vector<std::string> Matches(const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return {};
    }
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.emplace_back(entry.cFileName);
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    // Not every file system lists names in order.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                    static_cast<int>(b.size()), TRUE) == CSTR_LESS_THAN;
    });
    const std::wstring folder = pattern.substr(0, LastPartStart(pattern));
    std::vector<std::string> found;
    for (const std::wstring& name : names) {
        found.push_back(Utf8Of(folder + name));
    }
    return found;
}

}  // namespace

std::vector<std::string> ExpandWildcards(const std::vector<std::string>& names) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        const std::wstring wide = WideOf(name);
        std::error_code error;
        std::vector<std::string> matches;
        if (HasWildcard(wide) && !std::filesystem::exists(wide, error)) {
            matches = Matches(wide);
        }
        if (matches.empty()) {
            expanded.push_back(name);
        } else {
            expanded.insert(expanded.end(), matches.begin(), matches.end());
        }
    }
    return expanded;
}

}  // namespace tallywick::cli
