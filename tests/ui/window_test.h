#pragma once

// A fixture for tests through the real windows: message boxes and the open
// dialog are answered by the test, and no window outlives a test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/main/input_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/open_file_dialog.h"
#include "ui/toolkit/text_box.h"

namespace tallywick::ui {

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        messageBoxAnswer.Set(
            [this](const MessageBoxRequest& request) { messages.push_back(request); });
        openDialogAnswer.Set([this](const QStringList& nameFilters) {
            offeredFilters = nameFilters;
            ++dialogsShown;
            return dialogAnswer;
        });
        // Each test starts from what a first run remembers: nothing.
        QSettings().clear();
        window = std::make_unique<InputWindow>();
    }

    void TearDown() override {
        messageBoxAnswer.Clear();
        openDialogAnswer.Clear();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window outlived the test";
    }

    void ShowWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Shown and active, so that keys typed reach it.
    void ShowActiveWindow() {
        ShowWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Control>
    Control& Find(const char* name) const {
        auto* control = window->findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *control;
    }

    ui::TextBox& TextBox() const { return Find<ui::TextBox>("Text"); }
    void Click(const char* button) { Find<QPushButton>(button).click(); }
    std::u16string BoxText() const { return std::u16string(TextBox().Text()); }

    std::unique_ptr<InputWindow> window;
    std::vector<MessageBoxRequest> messages;
    std::optional<std::string> dialogAnswer;
    QStringList offeredFilters;
    int dialogsShown = 0;
};

}  // namespace tallywick::ui
