// While a command works with the windows kept painted, what the user does
// waits for its end, but for the ways out: Escape and Cancel stop the work,
// Exit and the close box end or close once it has stopped.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include "tests/ui/window_test.h"
#include "ui/toolkit/user_input_hold.h"

namespace tallywick::ui {
namespace {

// SetUp shows the window and the Cancel button, so posted clicks can land on it. PostClick queues
// a press and a release, and they are handled only by hold.ProcessEvents or
// QCoreApplication::processEvents.
class UserInputHoldTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
        Find<QPushButton>("cmdCancel").show();
    }

    static void PostClick(QWidget& widget) {
        const QPointF centre = QRectF(widget.rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                &widget, new QMouseEvent(type, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier));
        }
    }

    QPushButton& exit() { return Find<QPushButton>("cmdExit"); }
    QPushButton& cancel() { return Find<QPushButton>("cmdCancel"); }
    QPushButton& other() { return Find<QPushButton>("cmdAnalyse"); }
};

TEST_F(UserInputHoldTest, TakesTheWaysOutAndHandsOnTheRestAtItsEnd) {
    QSignalSpy otherClicks(&other(), &QPushButton::clicked);
    QSignalSpy cancelClicks(&cancel(), &QPushButton::clicked);
    {
        // Inside the hold, the click on another button waits, while the Cancel click sets
        // StopAsked without reaching the button. Once the hold is destroyed, only the waiting
        // click is handed on.
        UserInputHold hold(*window, exit(), &cancel());
        PostClick(other());
        hold.ProcessEvents();
        EXPECT_EQ(otherClicks.count(), 0) << "a click waits while the work runs";
        EXPECT_FALSE(hold.StopAsked());

        PostClick(cancel());
        hold.ProcessEvents();
        EXPECT_TRUE(hold.StopAsked());
        EXPECT_FALSE(hold.EndAsked());
        EXPECT_FALSE(hold.CloseAsked());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(otherClicks.count(), 1) << "handed on once the work has ended";
    EXPECT_EQ(cancelClicks.count(), 0) << "the way out is not clicked again";
}

TEST_F(UserInputHoldTest, EscapeStopsExitEndsAndTheCloseBoxCloses) {
    {
        UserInputHold hold(*window, exit(), nullptr);
        // The Escape is posted to a different button, not to Cancel, and still stops the work.
        QCoreApplication::postEvent(&other(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        hold.ProcessEvents();
        EXPECT_TRUE(hold.StopAsked());
        EXPECT_FALSE(hold.EndAsked());
    }
    {
        UserInputHold hold(*window, exit(), nullptr);
        // A click on Exit asks for both a stop and an end.
        PostClick(exit());
        hold.ProcessEvents();
        EXPECT_TRUE(hold.StopAsked());
        EXPECT_TRUE(hold.EndAsked());
    }
    {
        UserInputHold hold(*window, exit(), nullptr);
        // The close is queued so it arrives inside ProcessEvents. It asks for a stop and a close,
        // but the window stays visible while the hold lasts.
        QMetaObject::invokeMethod(window.get(), [this] { window->close(); }, Qt::QueuedConnection);
        hold.ProcessEvents();
        EXPECT_TRUE(hold.StopAsked());
        EXPECT_TRUE(hold.CloseAsked());
        EXPECT_TRUE(window->isVisible()) << "closed once the work has stopped";
    }
}

}  // namespace
}  // namespace tallywick::ui
