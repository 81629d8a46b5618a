#pragma once

#include <string>
#include <vector>

namespace tallywick::cli {

// The arguments after the program's name, in UTF-8 (on Windows from the
// wide command line, so that any file name survives).
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

#ifdef _WIN32
// A text of the system's wide strings in UTF-8.
std::string Utf8Of(const wchar_t* wide);
#endif

}  // namespace tallywick::cli
