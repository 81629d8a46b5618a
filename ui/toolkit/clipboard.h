#pragma once

#include <QString>
#include <string>

namespace tallywick::ui {

// Empties the clipboard of everything on it, then puts the text on it as
// plain text only.
void SetClipboardPlainText(const std::string& text);

// The same for a text read from the text box, its CR LF line ends made
// "\n" as every other copy gives them; the system's clipboard makes them
// its own.
void CopyWithPlainLineEnds(const QString& text);

}  // namespace tallywick::ui
