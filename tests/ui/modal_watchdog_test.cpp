#include "tests/ui/modal_watchdog.h"

#include <gtest/gtest.h>

#include <QString>

#include "ui/toolkit/message_box.h"

namespace tallywick::ui {
namespace {

TEST(ModalWatchdog, ClosesAndReportsAModalThatNobodyAnswers) {
    QString stuckTitle;
    const ModalWatchdog watchdog(std::chrono::milliseconds(100),
                                 [&](const QWidget& modal) { stuckTitle = modal.windowTitle(); });
    // Nothing answers this box: only the watchdog can make it return.
    ShowMessageBox(nullptr, {"Left open", MessageStyle::NoIcon, "Forgotten"});
    EXPECT_EQ(stuckTitle, QStringLiteral("Forgotten"));
}

}  // namespace
}  // namespace tallywick::ui
