#pragma once

#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace tallywick::ui {

// The whole text of a text box with every line break as CR LF. The box keeps
// its lines as blocks; one linear pass puts the CR LF pairs back.
QString TextWithCrLf(const QPlainTextEdit& box);

// A view of a text's UTF-16 code units, valid while the text is unchanged.
std::u16string_view ViewOf(const QString& text);

// Replaces the whole text of the box. CR LF, a lone CR and a lone LF each
// become one line break of the box.
// Takes the text over and lets it go before the box fills.
void ReplaceText(QPlainTextEdit& box, std::u16string&& text);

}  // namespace tallywick::ui
