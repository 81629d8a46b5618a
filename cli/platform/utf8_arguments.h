#pragma once

#include <string>
#include <vector>

namespace tallywick::cli {

// The arguments after the program's name, in UTF-8 (on Windows generalised
// UTF-8 of the wide command line, so that any file name survives).
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

}  // namespace tallywick::cli
