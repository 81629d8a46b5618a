#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "commands/window_operations.h"
#include "commands/work_progress.h"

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
    // Replaces the whole text of the text box in one step of its undo; a bar
    // that shows a long import goes on from where it stands to its end.
    // Takes the text over, so that a large one is not held twice while the
    // box takes it. False when the user stopped it part way: the text box
    // is then as it was.
    virtual bool ReplaceInputText(std::u16string text) = 0;
    // How many UTF-16 units the text box can hold on this machine, what it
    // holds already included.
    virtual std::uint64_t TextBoxCapacity() = 0;
    // Runs work on a thread of its own while the window stays painted and
    // shows how far it got; the user may ask it to stop (WorkProgress).
    // False when it stopped so; a failure of the work passes out as raised.
    virtual bool WorkInBackground(const std::function<void(WorkProgress&)>& work) = 0;
    virtual void ShowMessage(const std::string& prompt, MessageStyle style,
                             const std::string& title) = 0;
};

}  // namespace tallywick
