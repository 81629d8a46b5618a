#include "cli/platform/wildcards.h"

namespace tallywick::cli {

// The shell has expanded them, and what is left is meant as written.
std::vector<std::string> ExpandWildcards(const std::vector<std::string>& names) { return names; }

}  // namespace tallywick::cli
