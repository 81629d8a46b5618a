#pragma once

#include <cstdint>
#include <string>

namespace tallywick {

// Numbers as the user reads them in the result window, the report's shares and
// failure titles: a leading blank for 0 or more, a minus sign otherwise, a full
// stop whatever the locale. Locale-free by construction (std::to_chars).

// All digits, no point: 29 -> " 29", -7 -> "-7".
std::string NumberText(std::int64_t value);

// At most 15 significant digits, no trailing zeros, no point for a whole
// value, no zero before the point below 1 and never an exponent:
// 100.0 / 3 -> " 33.3333333333333", 0.5 -> " .5", 1e-5 -> " .00001".
std::string NumberText(double value);

// Plain decimal digits with no blank, as the report writes its counts.
std::string DigitsText(std::int64_t value);

}  // namespace tallywick
