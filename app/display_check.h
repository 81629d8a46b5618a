#pragma once

#include <optional>
#include <string>

namespace tallywick {

// Why the window toolkit would find no display to use, in one sentence, or
// nothing when it may find one. Asked before the toolkit starts, so that a
// missing display is told as such and not as the toolkit's failure to start.
// platform: named by -platform, else QT_QPA_PLATFORM is asked; x11Display:
// named by -display, else DISPLAY is asked.
std::optional<std::string> MissingDisplay(const std::string& platform,
                                          const std::string& x11Display);

}  // namespace tallywick
