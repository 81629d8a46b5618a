#pragma once

// The system's wide strings and error texts as the command line writes them,
// on Windows alone.

#include <string>
#include <string_view>

namespace tallywick::cli {

// A wide string in generalised UTF-8 (text/wtf8.h): an unpaired
// surrogate in a file name survives the trip.
std::string Utf8Of(std::wstring_view wide);

// The wide string of generalised UTF-8.
std::wstring WideOf(std::string_view utf8);

// The system's own text for a GetLastError value, without the final full
// stop: "The system cannot find the file specified".
std::string SystemErrorText(unsigned long error);

}  // namespace tallywick::cli
