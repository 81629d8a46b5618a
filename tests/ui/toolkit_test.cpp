/*
 * These tests check the toolkit pieces apart from the main window. A progress throttle stands
 * between callers and a QProgressBar, keeping the caller's float value exactly while repainting
 * the bar at most once per pixel of its range. Control placement converts between twips and
 * pixels, and placement errors come out as Failure numbers. The open dialog turns a
 * description|pattern filter string into Qt name filters. The message box is shown as a real modal
 * box, answered from a timer.
 */
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/ui/window_test.h"
#include "text/failure.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/open_file_dialog.h"
#include "ui/toolkit/progress_throttle.h"
#include "ui/toolkit/twips.h"

namespace tallywick::ui {
namespace {

// The bar is 505 pixels wide, and each valueChanged is recorded, so the count of repaints can be
// checked.
class ProgressThrottleTest : public testing::Test {
protected:
    ProgressThrottleTest() {
        widget.resize(505, 17);
        QObject::connect(&widget, &QProgressBar::valueChanged, &widget,
                         [this](int value) { shownValues.push_back(value); });
    }

    QProgressBar widget;
    std::vector<int> shownValues;
};

TEST_F(ProgressThrottleTest, TakesEveryValueAndShowsTheLast) {
    ProgressThrottle bar(widget);
    constexpr int kLength = 1'000'000;
    bar.SetMin(0);
    bar.SetMax(kLength);
    shownValues.clear();
    for (int k = 1; k <= kLength; ++k) {
        bar.SetValue(static_cast<float>(k));
        // Each integer up to 1,000,000 is exact as a float, so Value must return it unchanged.
        ASSERT_EQ(bar.Value(), static_cast<float>(k));
    }
    EXPECT_EQ(widget.value(), widget.maximum()) << "a finished run shows a full bar";
    EXPECT_LE(shownValues.size(), static_cast<std::size_t>(widget.maximum()))
        << "no more than one repaint per pixel";

    bar.SetMax(10);
    bar.SetValue(5);
    // QTRY_COMPARE waits until the bar catches up. 5 of 10 shows as half the widget's maximum.
    QTRY_COMPARE(widget.value(), widget.maximum() / 2);
    bar.SetValue(-3);
    // A value below the minimum is kept as given but shown as an empty bar.
    EXPECT_EQ(bar.Value(), -3.0f);
    EXPECT_EQ(widget.value(), 0);
}

TEST_F(ProgressThrottleTest, MovesVisiblyThroughALongRun) {
    ProgressThrottle bar(widget);
    bar.SetMin(0);
    bar.SetMax(100);
    shownValues.clear();
    for (int k = 1; k <= 100; ++k) {
        bar.SetValue(static_cast<float>(k));
        // 100 steps at 2 ms each must show at least 10 rising fills and end on a full bar.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(shownValues.size(), 10u);
    EXPECT_TRUE(std::is_sorted(shownValues.begin(), shownValues.end()));
    EXPECT_EQ(shownValues.back(), widget.maximum());
}

TEST_F(ProgressThrottleTest, KeepsOneStepPerPixelWhenTheBarIsResized) {
    widget.show();  // a hidden widget gets its resize event only when shown
    ProgressThrottle bar(widget);
    bar.SetMax(1000);
    bar.SetValue(250);
    widget.resize(1010, 17);
    // After the resize, the widget's range follows the new width in device pixels, and 250 of 1000
    // is rescaled to a quarter of it.
    EXPECT_EQ(widget.maximum(), qRound(1010 * widget.devicePixelRatioF()));
    EXPECT_EQ(widget.value(), widget.maximum() / 4) << "the fill keeps its place";
}

TEST(Twips, ControlsRefuseANegativeSize) {
    QWidget control;
    // The twips {15, 30, 150, 75} give pixels (1, 2, 10, 5), 15 twips to a pixel here. A width of
    // -1 throws Failure 380, and the control keeps its twips place.
    PlaceControl(control, {15, 30, 150, 75});
    EXPECT_EQ(control.geometry(), QRect(1, 2, 10, 5));
    try {
        SetControlWidth(control, -1);
        FAIL() << "a negative width must be refused";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), 380);
    }
    EXPECT_EQ(ControlPlace(control), QRectF(15, 30, 150, 75));
}

TEST(OpenFileDialog, OffersTheFilterEntriesInOrder) {
    // The pieces between "|" pair up as description and patterns. "*.*" is shown as "*", and
    // patterns separated by ';' are listed with blanks in parentheses after the description.
    EXPECT_EQ(OpenFileDialog::NameFilters("Text files (*.txt)|*.txt|All files (*.*)|*.*"),
              (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(OpenFileDialog::NameFilters("Logs|*.log;*.txt"),
              QStringList{QStringLiteral("Logs (*.log *.txt)")});
}

// The one test that lets a real modal box come up, answered from a timer.
TEST(MessageBox, IsModalWithOneOkButtonAndBreaksLinesAtACrAlone) {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // The timer fires only once ShowMessageBox is blocking in the modal box's event loop. It reads
    // the box's settings and clicks Ok, which lets the call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(nullptr,
                   {"notes/<b>x</b>.txt\rhas been imported", MessageStyle::Warning, "File import"});
    // The lone CR becomes a line break, and "<b>x</b>" comes back unchanged.
    EXPECT_EQ(text, QStringLiteral("notes/<b>x</b>.txt\nhas been imported"));
    EXPECT_EQ(title, QStringLiteral("File import"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace tallywick::ui
