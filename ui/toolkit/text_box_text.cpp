#include "ui/toolkit/text_box_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tallywick::ui {

namespace {

// U+2028 and U+2029 differ in their last bit alone: one test, which the
// compiler can make for many characters at once.
static_assert((QChar::LineSeparator | 1) == QChar::ParagraphSeparator);
bool IsLineBreak(char16_t c) { return (c | 1) == QChar::ParagraphSeparator; }

// Where the text's first block of the box ends, its line break included;
// the text's length where it has none. (A line separator stays inside a block.)
std::size_t FirstLineEnd(std::u16string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (c == u'\r') {
            return at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
        }
        if (c == u'\n' || c == static_cast<char16_t>(QChar::ParagraphSeparator)) {
            return at + 1;
        }
    }
    return text.size();
}

// Where the piece of the text from `at` ends: after the first line feed from
// a million characters on, else at the text's end. A piece never ends
// between CR and LF, which the box would take for two line breaks.
std::size_t PieceEnd(std::u16string_view text, std::size_t at) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    if (text.size() - at <= kPiece) {
        return text.size();
    }
    const std::size_t lineFeed = text.find(u'\n', at + kPiece);
    return lineFeed == std::u16string_view::npos ? text.size() : lineFeed + 1;
}

QString AsQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString TextWithCrLf(const QPlainTextEdit& box) {
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); blocks are separated by U+2029.
    QString text = box.document()->toRawText();
    const qsizetype rawSize = text.size();
    const auto* const units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype lineBreaks = std::count_if(units, units + rawSize, IsLineBreak);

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

bool ReplaceText(QPlainTextEdit& box, QString&& boxText, std::u16string&& text,
                 const PieceTaken& taken) {
    const bool appends = std::u16string_view(text).starts_with(ViewOf(boxText));
    const std::u16string_view added =
        std::u16string_view(text).substr(appends ? static_cast<std::size_t>(boxText.size()) : 0);
    QString().swap(boxText);
    // Edits joined into one undo step: the first ends the line the new text
    // begins on, the others add the rest on lines of their own. Added in one
    // edit into a line that holds text, every new line would keep a layout
    // of its own, tripling what the box holds for a large import.
    const std::size_t firstLineEnd = FirstLineEnd(added);
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    if (appends) {
        cursor.movePosition(QTextCursor::End);
    } else {
        cursor.select(QTextCursor::Document);
    }
    cursor.insertText(AsQString(added.substr(0, firstLineEnd)));
    cursor.endEditBlock();
    for (std::size_t at = firstLineEnd; at < added.size();) {
        const std::size_t end = PieceEnd(added, at);
        cursor.joinPreviousEditBlock();
        cursor.insertText(AsQString(added.substr(at, end - at)));
        cursor.endEditBlock();
        at = end;
        if (!taken(at, added.size())) {
            box.document()->undo();
            box.document()->clearUndoRedoStacks(QTextDocument::RedoStack);
            return false;
        }
    }
    std::u16string().swap(text);
    box.moveCursor(QTextCursor::Start);
    return true;
}

}  // namespace tallywick::ui
