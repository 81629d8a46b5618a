#pragma once

#include <string>

namespace tallywick::ui {

// Empties the clipboard of everything on it, then puts the text on it as
// plain text only.
void SetClipboardPlainText(const std::string& text);

}  // namespace tallywick::ui
