#pragma once

// File names with wildcards (* and ?). Shells on POSIX systems expand them
// before the program starts; on Windows the program does, as every Windows
// program does.

#include <string>
#include <vector>

namespace tallywick::cli {

// Each name with a wildcard in its last part replaced by the files it
// matches, in name order; a name that matches nothing,
// or that exists as written, stays as it is. Standard input ("-") too.
std::vector<std::string> ExpandWildcards(const std::vector<std::string>& names);

}  // namespace tallywick::cli
