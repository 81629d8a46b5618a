#pragma once

#include <string>
#include <string_view>

#include "commands/window_operations.h"

namespace tallywick {

// The open-file dialog as the import drives it.
class OpenDialog {
public:
    virtual ~OpenDialog() = default;

    // Display names and patterns alternating, separated by "|".
    virtual void SetFilter(const std::string& filter) = 0;
    virtual void SetCancelError(bool cancelError) = 0;
    // Modal; with CancelError on, a cancel raises Failure 32755.
    virtual void ShowOpen() = 0;
    // The full path of the chosen file, UTF-8.
    virtual std::string FileName() const = 0;
};

// What the import needs of the main window.
class ImportWindow {
public:
    virtual ~ImportWindow() = default;

    virtual OpenDialog& WinCommon() = 0;
    // The whole text of the text box, line breaks as CR LF. The view stays
    // valid until the command that read it returns or the text is replaced,
    // whichever comes first: a large text is not held twice.
    virtual std::u16string_view ReadInputText() = 0;
    // Replaces the whole text of the text box at once. Takes the text over,
    // so that a large one is not held twice while the box takes it.
    virtual void ReplaceInputText(std::u16string text) = 0;
    virtual void ShowMessage(const std::string& prompt, MessageStyle style,
                             const std::string& title) = 0;
};

}  // namespace tallywick
