#include "ui/toolkit/number_strings.h"

#include "report/number_text.h"

namespace tallywick::ui {

QString DigitsOf(std::int64_t value) { return QString::fromStdString(DigitsText(value)); }

QString FixedDecimals(double value, int decimals) {
    return QString::fromStdString(FixedText(value, decimals));
}

QString TwoDecimals(double value) { return FixedDecimals(value, 2); }

}  // namespace tallywick::ui
