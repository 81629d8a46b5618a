// The main window's Resize handler against a substitute window whose frame
// adds 120 twips to the width and 510 to the height, and which raises a nested
// Resize whenever its outer size really changes, as a window system does.

#include "ui/main/input_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/named_rows.h"
#include "text/failure.h"

namespace tallywick::ui {
namespace {

// Stands in for the window system: it reports a client size from its state and outer size, stores
// whatever sizes and places the layout sets, refuses some settings by throwing a Failure, and
// raises Resize again from inside the layout when an outer size really changes.
class FramedWindow final : public ResizableInputWindow {
public:
    static constexpr float kFrameWidth = 120;
    static constexpr float kFrameHeight = 510;

    FramedWindow(float outerWidth, float outerHeight)
        : outerWidth_(outerWidth), outerHeight_(outerHeight) {}

    // The user drags, minimises, maximises or restores: the window resizes
    // and raises Resize.
    void DragTo(float outerWidth, float outerHeight) {
        outerWidth_ = outerWidth;
        outerHeight_ = outerHeight;
        Resize();
    }
    void Minimise() { Become(State::Minimised); }
    void Maximise(float clientWidth, float clientHeight) {
        maximisedClient_ = {clientWidth, clientHeight};
        Become(State::Maximised);
    }
    void Restore() { Become(State::Normal); }
    // Only the next ScaleHeight throws; the counter then reaches zero, so the readings of any
    // nested Resize succeed.
    void FailNextHeightReading() { failHeightReadings_ = 1; }

    // In the normal state the client is the outer size less the frame, so 7935 wide gives 7815;
    // minimised it is zero.
    float ScaleWidth() override {
        switch (state_) {
            case State::Minimised:
                return 0;
            case State::Maximised:
                return maximisedClient_.first;
            case State::Normal:
                return outerWidth_ - kFrameWidth;
        }
        return 0;
    }
    float ScaleHeight() override {
        if (failHeightReadings_ > 0) {
            --failHeightReadings_;
            throw Failure(5, "Invalid procedure call or argument");
        }
        switch (state_) {
            case State::Minimised:
                return 0;
            case State::Maximised:
                return maximisedClient_.second;
            case State::Normal:
                return outerHeight_ - kFrameHeight;
        }
        return 0;
    }
    // Both outer sizes go through SetOuter, so either is refused with 384 unless the window is in
    // the normal state.
    void SetOuterWidth(float twips) override { SetOuter(outerWidth_, twips); }
    void SetOuterHeight(float twips) override { SetOuter(outerHeight_, twips); }
    // A negative size is refused with 380, and the old value is kept.
    void SetTextWidth(float twips) override { textWidth = NonNegative(twips); }
    void SetTextHeight(float twips) override { textHeight = NonNegative(twips); }
    void SetProgressBarWidth(float twips) override { barWidth = NonNegative(twips); }
    // Places are not checked, so a minimised layout can leave the bar at a negative top.
    void MoveProgressBar(float left, float top) override {
        barLeft = left;
        barTop = top;
    }

    float OuterWidth() const { return outerWidth_; }
    float OuterHeight() const { return outerHeight_; }

    // These starting values differ from the laid-out results the tests expect (5895 against 5890,
    // a left of 120 against 115), so a check passes only if the layout wrote the value.
    float textWidth = 5895, textHeight = 3615, barWidth = 7575, barLeft = 120, barTop = 3840;
    int deepestNesting = 0;
    // Counts every accepted outer size setting, even one that leaves the size as it was; a refused
    // one is not counted, because the throw comes first.
    int outerSizeCorrections = 0;

private:
    enum class State { Normal, Minimised, Maximised };

    void Become(State state) {
        state_ = state;
        Resize();
    }

    void Resize() {
        ++depth_;
        // The outermost Resize runs at depth 1, so depth less one is how deeply this call is
        // nested.
        deepestNesting = std::max(deepestNesting, depth_ - 1);
        LayOutInputWindow(*this);
        --depth_;
    }

    // Only a real change raises a nested Resize, so a layout that sets the size the window already
    // has ends instead of calling itself again.
    void SetOuter(float& size, float twips) {
        if (state_ != State::Normal) {
            throw Failure(384, "A form can't be moved or sized while minimized or maximized");
        }
        ++outerSizeCorrections;
        if (size != twips) {
            size = twips;
            Resize();
        }
    }

    static float NonNegative(float twips) {
        if (twips < 0) {
            throw Failure(380, "Invalid property value");
        }
        return twips;
    }

    float outerWidth_;
    float outerHeight_;
    State state_ = State::Normal;
    std::pair<float, float> maximisedClient_{0, 0};
    int failHeightReadings_ = 0;
    int depth_ = 0;
};

using testing_rows::PrintTo;

struct DragCase {
    const char* name;
    float outerWidth, outerHeight;        // where the user leaves the frame
    float endOuterWidth, endOuterHeight;  // where the window comes to rest
    float textWidth, textHeight, barWidth, barTop;
    int nesting;  // how deep the corrections nest Resize
};

class Drags : public testing::TestWithParam<DragCase> {};

TEST_P(Drags, KeepTheLimitsAndTheLayout) {
    const DragCase& c = GetParam();
    FramedWindow window(7935, 4680);
    // For 1000 x 1000, this Resize sets the outer height to 4065, and the nested Resize that
    // follows sets the width to 3675; that one's own nested Resize finds both sizes in range, so
    // the nesting is 2.
    window.DragTo(c.outerWidth, c.outerHeight);
    EXPECT_EQ(window.OuterWidth(), c.endOuterWidth);
    EXPECT_EQ(window.OuterHeight(), c.endOuterHeight);
    EXPECT_EQ(window.textWidth, c.textWidth);
    EXPECT_EQ(window.textHeight, c.textHeight);
    EXPECT_EQ(window.barWidth, c.barWidth);
    EXPECT_EQ(window.barLeft, 115);
    EXPECT_EQ(window.barTop, c.barTop);
    EXPECT_EQ(window.deepestNesting, c.nesting) << "each correction nests one level, no more";
}

// Expected values follow the client size: the text is 1925 narrower and 550 lower, the bar 225
// narrower with its top 350 above the bottom, so 7815 x 4170 gives 5890, 3620, 7590 and 3820.
// Outer heights of 3000 and 4300 leave clients of 2490 and 3790, both under 4065, so the outer
// height becomes 4065, a client of 3555 and a text 3005 high; 4575 leaves exactly 4065 and is
// kept.
INSTANTIATE_TEST_SUITE_P(
    InputWindowLayout, Drags,
    testing::Values(
        // Client 7815 x 4170, as the window is created: no correction. Too
        // small both ways, the width's correction runs inside the height's.
        DragCase{"AsCreated", 7935, 4680, 7935, 4680, 5890, 3620, 7590, 3820, 0},
        DragCase{"Larger", 9120, 6510, 9120, 6510, 7075, 5450, 8775, 5650, 0},
        DragCase{"TooLow", 7935, 3000, 7935, 4065, 5890, 3005, 7590, 3205, 1},
        DragCase{"LowerThanLimitPlusFrame", 7935, 4300, 7935, 4065, 5890, 3005, 7590, 3205, 1},
        DragCase{"ClientExactlyAtTheLimit", 7935, 4575, 7935, 4575, 5890, 3515, 7590, 3715, 0},
        DragCase{"TooNarrow", 3700, 4680, 3675, 4680, 1630, 3620, 3330, 3820, 1},
        DragCase{"TooSmallBothWays", 1000, 1000, 3675, 4065, 1630, 3005, 3330, 3205, 2}),
    testing_rows::RowName<DragCase>);

// Minimised, the client is 0 x 0: the outer sizes are refused with 384 and the negative text and
// bar sizes with 380, so only the bar's place changes, to a top of 0 - 350.
TEST(InputWindowLayout, MinimisedOnlyTheBarMovesAndRestoringLaysOutAgain) {
    FramedWindow window(7935, 4680);
    window.DragTo(7935, 4680);
    window.Minimise();
    EXPECT_EQ(window.OuterWidth(), 7935);
    EXPECT_EQ(window.OuterHeight(), 4680);
    EXPECT_EQ(window.textWidth, 5890);
    EXPECT_EQ(window.textHeight, 3620);
    EXPECT_EQ(window.barWidth, 7590);
    EXPECT_EQ(window.barLeft, 115);
    EXPECT_EQ(window.barTop, -350);

    window.Restore();
    EXPECT_EQ(window.textWidth, 5890);
    EXPECT_EQ(window.textHeight, 3620);
    EXPECT_EQ(window.barWidth, 7590);
    EXPECT_EQ(window.barTop, 3820);
}

TEST(InputWindowLayout, MaximisedTheCorrectionsAreRefusedAndTheRestFollows) {
    FramedWindow window(7935, 4680);
    // A client of 19200 x 11000 gives a text of 17275 x 10450 and a bar 18975 wide at 10650.
    window.Maximise(19200, 11000);
    EXPECT_EQ(window.textWidth, 17275);
    EXPECT_EQ(window.textHeight, 10450);
    EXPECT_EQ(window.barWidth, 18975);
    EXPECT_EQ(window.barTop, 10650);

    // On a screen smaller than the limits, and even than the margins: each
    // refused step is skipped and the next one still runs.
    window.Maximise(1500, 3000);
    // Maximised, SetOuter throws before it counts, so no correction is counted at either size.
    EXPECT_EQ(window.outerSizeCorrections, 0);
    EXPECT_EQ(window.textWidth, 17275) << "a negative width is refused";
    // 3000 - 550 gives 2450, and the bar, at 1500 - 225, is 1275 wide.
    EXPECT_EQ(window.textHeight, 2450);
    EXPECT_EQ(window.barWidth, 1275);
    EXPECT_EQ(window.barTop, 2650);
}

// The first height reading throws, yet the outer height still goes from 9000 to 4065; the nested
// Resize reads successfully, finds a client of 3555 and gives the text a height of 3005.
TEST(InputWindowLayout, AFailedReadingOfTheSizeStillMakesTheCorrection) {
    FramedWindow window(7935, 4680);
    window.FailNextHeightReading();
    window.DragTo(7935, 9000);
    EXPECT_EQ(window.OuterHeight(), 4065) << "the test failed, so the correction ran";
    EXPECT_EQ(window.textHeight, 3005);
}

}  // namespace
}  // namespace tallywick::ui
