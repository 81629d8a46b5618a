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

// The shortest text that reads back as the same double, for programs and
// spreadsheets: 200.0 / 3 -> "66.66666666666667".
std::string RoundTripText(double value);

// Rounded to a fixed number of decimals, with a zero before the point, as
// people read a table: 0.024 at two decimals -> "0.02".
std::string FixedText(double value, int decimals);

}  // namespace tallywick
