#pragma once

#include <optional>
#include <string>

namespace tallywick {

// Why the window toolkit would find no display to use, in one sentence, or
// nothing when it will find one. Asked before the toolkit starts, which
// would otherwise abort with a page of plugin errors.
std::optional<std::string> MissingDisplay(const std::string& platform);

}  // namespace tallywick
