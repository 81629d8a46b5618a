#include "ui/text_box_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace tallywick::ui {

QString TextWithCrLf(const QPlainTextEdit& box) {
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); blocks are separated by U+2029.
    QString text = box.document()->toRawText();
    const auto paragraphSeparator = static_cast<char16_t>(QChar::ParagraphSeparator);
    const qsizetype rawSize = text.size();
    const qsizetype lineBreaks = text.count(QChar(paragraphSeparator));

    // Widened in place, from the end: the text is never held twice, and a
    // large one grows where it lies instead of being copied.
    text.resize(rawSize + lineBreaks);
    char16_t* const data = reinterpret_cast<char16_t*>(text.data());
    qsizetype from = rawSize;
    qsizetype to = rawSize + lineBreaks;
    while (to != from) {
        const char16_t c = data[--from];
        if (c == paragraphSeparator) {
            data[--to] = u'\n';
            data[--to] = u'\r';
        } else {
            data[--to] = c;
        }
    }
    return text;
}

std::u16string_view ViewOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

void ReplaceText(QPlainTextEdit& box, std::u16string&& text) {
    const QString boxText = QString::fromStdU16String(text);
    std::u16string().swap(text);
    box.setPlainText(boxText);
}

}  // namespace tallywick::ui
