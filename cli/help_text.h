#pragma once

#include <string>

namespace tallywick::cli {

// What --help prints.
std::string HelpText();
// What --version prints: the name and the version.
std::string VersionText();
// The short reminder after a usage error.
std::string UsageText();

}  // namespace tallywick::cli
