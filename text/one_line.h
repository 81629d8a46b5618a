#pragma once

#include <string>
#include <string_view>

namespace tallywick {

// Text as one line of a message, whatever bytes it holds: a name, or a key
// read from a report.
std::string OneLine(std::string_view text);

}  // namespace tallywick
