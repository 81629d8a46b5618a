#include "ui/text_box_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace tallywick::ui {

namespace {

bool IsLineBreak(char16_t c) {
    return c == static_cast<char16_t>(QChar::ParagraphSeparator) ||
           c == static_cast<char16_t>(QChar::LineSeparator);
}

}  // namespace

QString TextWithCrLf(const QPlainTextEdit& box) {
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); blocks are separated by U+2029.
    QString text = box.document()->toRawText();
    const qsizetype rawSize = text.size();
    const qsizetype lineBreaks =
        text.count(QChar::ParagraphSeparator) + text.count(QChar::LineSeparator);

    // Widened in place, from the end: the text is never held twice, and a
    // large one grows where it lies instead of being copied.
    text.resize(rawSize + lineBreaks);
    char16_t* const data = reinterpret_cast<char16_t*>(text.data());
    qsizetype from = rawSize;
    qsizetype to = rawSize + lineBreaks;
    while (to != from) {
        const char16_t c = data[--from];
        if (IsLineBreak(c)) {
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

void ReplaceText(QPlainTextEdit& box, QString&& boxText, std::u16string&& text) {
    const std::u16string_view old = ViewOf(boxText);
    const bool appends = std::u16string_view(text).starts_with(old);
    const std::size_t kept = appends ? old.size() : 0;
    QString().swap(boxText);
    const QString added =
        QString::fromUtf16(text.data() + kept, static_cast<qsizetype>(text.size() - kept));
    std::u16string().swap(text);

    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    if (appends) {
        cursor.movePosition(QTextCursor::End);
    } else {
        cursor.select(QTextCursor::Document);
    }
    cursor.insertText(added);
    cursor.endEditBlock();
    box.moveCursor(QTextCursor::Start);
}

}  // namespace tallywick::ui
