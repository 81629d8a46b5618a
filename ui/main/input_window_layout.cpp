#include "ui/main/input_window_layout.h"

#include "text/failure.h"

namespace tallywick::ui {

namespace {

constexpr float kHeightLimit = 4065;
constexpr float kWidthLimit = 3675;
constexpr float kTextWidthMargin = 1925;
constexpr float kTextHeightMargin = 550;
constexpr float kBarWidthMargin = 225;
constexpr float kBarLeft = 115;
constexpr float kBarTopMargin = 350;

// One unit of failure: a refused step changes nothing and stops nothing.
template <typename Step>
void SkippingFailure(Step step) {
    try {
        step();
    } catch (const Failure&) {
    }
}

}  // namespace

void LayOutInputWindow(ResizableInputWindow& window) {
    // When the test itself fails, the correction is made all the same.
    bool tooLow = true;
    SkippingFailure([&] { tooLow = window.ScaleHeight() < kHeightLimit; });
    if (tooLow) {
        SkippingFailure([&] { window.SetOuterHeight(kHeightLimit); });
    }
    bool tooNarrow = true;
    SkippingFailure([&] { tooNarrow = window.ScaleWidth() < kWidthLimit; });
    if (tooNarrow) {
        SkippingFailure([&] { window.SetOuterWidth(kWidthLimit); });
    }
    SkippingFailure([&] { window.SetTextWidth(window.ScaleWidth() - kTextWidthMargin); });
    SkippingFailure([&] { window.SetTextHeight(window.ScaleHeight() - kTextHeightMargin); });
    SkippingFailure([&] { window.SetProgressBarWidth(window.ScaleWidth() - kBarWidthMargin); });
    SkippingFailure(
        [&] { window.MoveProgressBar(kBarLeft, window.ScaleHeight() - kBarTopMargin); });
}

}  // namespace tallywick::ui
