#include "ui/toolkit/fitted_font.h"

#include <algorithm>

namespace tallywick::ui {

namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr qreal kPointStep = 0.5;
// Narrower letters keep the height that makes digits legible; below this
// width they run together.
constexpr int kNarrowestStretch = QFont::ExtraCondensed;
constexpr int kStretchStep = 4;

}  // namespace

FittedFont FitFont(const QFont& font, const std::function<bool(const QFontMetricsF&)>& fits) {
    QFont fitted = font;
    qreal size = fitted.pointSizeF();
    while (!fits(QFontMetricsF(fitted))) {
        if (size > kSmallestPointSize) {
            size = std::max(size - kPointStep, kSmallestPointSize);
            fitted.setPointSizeF(size);
            continue;
        }
        const int stretch =
            fitted.stretch() == QFont::AnyStretch ? QFont::Unstretched : fitted.stretch();
        if (stretch <= kNarrowestStretch) {
            return {fitted, false};
        }
        fitted.setStretch(std::max(stretch - kStretchStep, kNarrowestStretch));
    }
    return {fitted, true};
}

}  // namespace tallywick::ui
