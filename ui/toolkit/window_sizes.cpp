/*
 * Reads and sets top-level window sizes in twips through twips.h conversions. Client sizes read as
 * 0 while minimised. Outer sizes are set by taking off the frame thickness the window system
 * reports now, after refusing any state but normal.
 */
#include "ui/toolkit/window_sizes.h"

#include <QWidget>
#include <algorithm>

#include "text/failure.h"
#include "ui/toolkit/twips.h"

namespace tallywick::ui {

namespace {

bool IsMinimized(const QWidget& window) { return window.windowState() & Qt::WindowMinimized; }

void RefuseUnlessNormal(const QWidget& window) {
    // Full screen is refused as well.
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        throw Failure(failures::kCantSizeMinimizedForm);
    }
}

}  // namespace

float ScaleWidth(const QWidget& window) {
    return IsMinimized(window) ? 0.0f : ToTwips(window.width());
}

float ScaleHeight(const QWidget& window) {
    return IsMinimized(window) ? 0.0f : ToTwips(window.height());
}

void SetOuterWidth(QWidget& window, float twips) {
    RefuseUnlessNormal(window);
    // For an outer width of 3000 twips, 200 pixels, with a 16 pixel frame, the client becomes 184
    // pixels; below the frame it is clamped to 0.
    const int frame = window.frameGeometry().width() - window.width();
    window.resize(std::max(ToPixels(twips) - frame, 0), window.height());
}

void SetOuterHeight(QWidget& window, float twips) {
    RefuseUnlessNormal(window);
    const int frame = window.frameGeometry().height() - window.height();
    window.resize(window.width(), std::max(ToPixels(twips) - frame, 0));
}

void SetClientSize(QWidget& window, float width, float height) {
    // No state check and no frame: both values are client sizes, each rounded on its own.
    window.resize(ToPixels(width), ToPixels(height));
}

}  // namespace tallywick::ui
