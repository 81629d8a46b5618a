/*
 * Converts between twips and pixels at kTwipsPerPixel, and places controls in twips. PlaceControl
 * stores the exact twips rectangle as a property on the widget and sets its pixel geometry from
 * rounded edges. ControlPlace returns that stored rectangle, or the pixel geometry scaled up for a
 * control never placed here. The width, height and move setters each read the place, change one
 * part and place it again, so the other parts keep their stored twips.
 */
#include "ui/toolkit/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

#include "text/failure.h"

namespace tallywick::ui {

namespace {

constexpr const char* kPlaceProperty = "tallywickTwips";

// Throws before the control is touched, so a refused size leaves its place as it was; zero is
// accepted.
void RefuseNegative(float twips) {
    if (twips < 0) {
        throw Failure(failures::kInvalidPropertyValue);
    }
}

}  // namespace

// std::lround rounds halves away from zero: 7.5 twips is 0.5 pixels and becomes 1.
int ToPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

float ToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

void PlaceControl(QWidget& control, const QRectF& twips) {
    // The unrounded rectangle is kept so that ControlPlace gives back exactly what was set.
    control.setProperty(kPlaceProperty, twips);
    // Rounding both edges keeps neighbours that touch in twips touching on screen.
    const int left = ToPixels(static_cast<float>(twips.left()));
    const int top = ToPixels(static_cast<float>(twips.top()));
    // For left 22 and width 22 twips, left rounds to 1 pixel and right, 44, to 3, so the control
    // is 2 pixels wide where the width alone would round to 1.
    const int right = ToPixels(static_cast<float>(twips.left() + twips.width()));
    const int bottom = ToPixels(static_cast<float>(twips.top() + twips.height()));
    control.setGeometry(left, top, right - left, bottom - top);
}

QRectF ControlPlace(const QWidget& control) {
    const QVariant stored = control.property(kPlaceProperty);
    if (stored.isValid()) {
        return stored.toRectF();
    }
    const QRect pixels = control.geometry();
    return QRectF(ToTwips(pixels.x()), ToTwips(pixels.y()), ToTwips(pixels.width()),
                  ToTwips(pixels.height()));
}

void SetControlWidth(QWidget& control, float twips) {
    RefuseNegative(twips);
    QRectF place = ControlPlace(control);
    place.setWidth(twips);
    PlaceControl(control, place);
}

void SetControlHeight(QWidget& control, float twips) {
    RefuseNegative(twips);
    QRectF place = ControlPlace(control);
    place.setHeight(twips);
    PlaceControl(control, place);
}

// Positions are not checked, so negative ones are allowed.
void MoveControl(QWidget& control, float left, float top) {
    QRectF place = ControlPlace(control);
    place.moveTo(left, top);
    PlaceControl(control, place);
}

}  // namespace tallywick::ui
