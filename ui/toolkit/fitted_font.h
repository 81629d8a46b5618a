#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <functional>

namespace tallywick::ui {

struct FittedFont {
    QFont font;
    bool fits;
};

// The font for a text that must show whole in a place of fixed width: the
// given font where it fits, else the same shrunk half a point at a time down
// to 6 points, the size of the text box's own font, and then with ever
// narrower letters down to 62 % of their width. The first in which `fits`
// holds; where none does, the smallest and narrowest, and `fits` false.
FittedFont FitFont(const QFont& font, const std::function<bool(const QFontMetricsF&)>& fits);

}  // namespace tallywick::ui
