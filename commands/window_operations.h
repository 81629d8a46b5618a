#pragma once

#include <string>
#include <string_view>

#include "counting/letter_counts.h"

namespace tallywick {

// What the result window shows for one row: a count text and a share text.
struct ResultRow {
    std::string countText;
    std::string shareText;

    bool operator==(const ResultRow&) const = default;
};

// Rows 1..26 are the letters, row 27 the misc characters (its share text is
// always empty). The counts they were made from go with them, for a view
// that sorts and charts the figures.
struct ResultRows : OneBasedArray<ResultRow, kMiscIndex> {
    LetterCounts counts;
};

// A message box's style: one OK button, with or without the warning icon.
enum class MessageStyle { NoIcon = 0, Warning = 48 };

// The six things an analysis needs of the windows. The run sees nothing else,
// so it runs and is tested without a display. Any of them may raise a Failure.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    // The whole text of the text box, line breaks as CR LF. The view stays
    // valid until the command that read it returns.
    virtual std::u16string_view ReadInputText() = 0;
    // A modal message box with one OK button; returns once it is closed.
    virtual void ShowMessage(const std::string& prompt, MessageStyle style,
                             const std::string& title) = 0;
    virtual void SetProgressRange(float minimum, float maximum) = 0;
    virtual void SetProgressValue(float value) = 0;
    // Empties the clipboard, then puts the text on it as plain text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Fills the result window, shows it and gives it the focus.
    virtual void ShowResults(const ResultRows& rows) = 0;
};

}  // namespace tallywick
