// How the program ends: Exit at once with every window, or when the last of
// its windows is closed. Each test runs the real event loop.

#include <QTimer>

#include "tests/ui/window_test.h"

namespace tallywick::ui {
namespace {

class ProgramEndTest : public WindowTest {
protected:
    // Runs the event loop with the steps queued; gives exec's result, or -1
    // when the program did not end by itself.
    int RunEventLoop(std::function<void()> steps) {
        QTimer::singleShot(0, window.get(), std::move(steps));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, window.get(),
                         [] { QCoreApplication::exit(-1); });
        watchdog.start(5000);
        return QApplication::exec();
    }

    void AnalyseSomething() {
        TextBox().SetText(QStringLiteral("abc"));
        Click("cmdAnalyse");
    }
};

TEST_F(ProgramEndTest, ExitEndsAtOnceWithBothWindows) {
    ShowWindow();
    ResultWindow* results = nullptr;
    const int code = RunEventLoop([&] {
        AnalyseSomething();
        results = window->Results().Window();
        Click("cmdExit");
    });
    EXPECT_EQ(code, 0);
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgramEndTest, ClosingTheMainWindowLeavesTheResultWindowOpen) {
    ShowWindow();
    bool resultsOpenAfterMainClosed = false;
    const int code = RunEventLoop([&] {
        AnalyseSomething();
        window->close();
        QTimer::singleShot(50, window.get(), [&] {
            ResultWindow* results = window->Results().Window();
            resultsOpenAfterMainClosed = results != nullptr && results->isVisible();
            if (results != nullptr) {
                results->close();
            }
        });
    });
    EXPECT_TRUE(resultsOpenAfterMainClosed);
    EXPECT_EQ(code, 0) << "closing the last window ends the program";
}

TEST_F(ProgramEndTest, ClosingTheMainWindowBeforeAnyAnalysisEnds) {
    ShowWindow();
    EXPECT_EQ(RunEventLoop([&] { window->close(); }), 0);
}

}  // namespace
}  // namespace tallywick::ui
