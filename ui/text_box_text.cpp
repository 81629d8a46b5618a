#include "text_box_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tallywick::ui {

std::u16string TextWithCrLf(const QPlainTextEdit& box) {
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); blocks are separated by U+2029.
    const QString raw = box.document()->toRawText();
    const auto paragraphSeparator = static_cast<char16_t>(QChar::ParagraphSeparator);

    std::size_t lineBreaks = 0;
    for (QChar c : raw) {
        lineBreaks += c.unicode() == paragraphSeparator;
    }
    std::u16string text;
    text.reserve(static_cast<std::size_t>(raw.size()) + lineBreaks);
    for (QChar c : raw) {
        if (c.unicode() == paragraphSeparator) {
            text += u"\r\n";
        } else {
            text += c.unicode();
        }
    }
    return text;
}

void ReplaceText(QPlainTextEdit& box, std::u16string&& text) {
    const QString boxText = QString::fromStdU16String(text);
    std::u16string().swap(text);
    box.setPlainText(boxText);
}

}  // namespace tallywick::ui
