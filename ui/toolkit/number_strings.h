#pragma once

#include <QString>
#include <cstdint>

namespace tallywick::ui {

// The numbers of report/number_text.h as the windows show them, so that
// every table, chart and label writes a figure the same way.

// Plain decimal digits with no blank: 1234 -> "1234".
QString DigitsOf(std::int64_t value);

// Rounded to a fixed number of decimals, with a zero before the point:
// 0.0213 at three decimals -> "0.021".
QString FixedDecimals(double value, int decimals);

// Shares and scores as the tables and the chart read them: 0.024 -> "0.02".
QString TwoDecimals(double value);

}  // namespace tallywick::ui
