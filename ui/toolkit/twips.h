#pragma once

// Places and sizes in twips, as the windows are laid out: 15 twips to a
// device-independent pixel, so layouts keep their proportions on any screen.
// A control remembers the twips it was given, and reads them back unchanged,
// whatever whole number of pixels they were rounded to on the screen.

#include <QRectF>

class QWidget;

namespace tallywick::ui {

inline constexpr float kTwipsPerPixel = 15.0f;

int ToPixels(float twips);
float ToTwips(int pixels);

// Places a control at left, top with width and height, all in twips.
void PlaceControl(QWidget& control, const QRectF& twips);
// Where the control was last placed, in twips.
QRectF ControlPlace(const QWidget& control);

// Refused with failure 380 for a negative size, as the controls refuse it.
void SetControlWidth(QWidget& control, float twips);
void SetControlHeight(QWidget& control, float twips);
// Moves the left and top edges; the size stays.
void MoveControl(QWidget& control, float left, float top);

}  // namespace tallywick::ui
