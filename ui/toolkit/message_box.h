#pragma once

#include <string>

#include "commands/window_operations.h"
#include "ui/toolkit/test_answer.h"

class QWidget;

namespace tallywick::ui {

struct MessageBoxRequest {
    std::string prompt;
    MessageStyle style;
    std::string title;
};

// A modal message box with one OK button: style 0 without an icon, 48 with the
// warning icon. CR LF, LF and a CR alone each break the prompt's line.
void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request);

// Tests answer message boxes here instead of on the screen.
inline TestAnswer<void(const MessageBoxRequest&)> messageBoxAnswer;

}  // namespace tallywick::ui
