#pragma once

#include <QString>
#include <string>

class QPlainTextEdit;

namespace tallywick::ui {

// The whole text of a text box with every line break as CR LF. The box keeps
// its lines as blocks; one linear pass puts the CR LF pairs back.
std::u16string TextWithCrLf(const QPlainTextEdit& box);

// Replaces the whole text of the box. CR LF, a lone CR and a lone LF each
// become one line break of the box.
// Takes the text over and lets it go before the box fills.
void ReplaceText(QPlainTextEdit& box, std::u16string&& text);

}  // namespace tallywick::ui
