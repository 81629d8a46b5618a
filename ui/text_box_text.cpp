#include "text_box_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

namespace tallywick::ui {

std::u16string TextWithCrLf(const QPlainTextEdit& box) {
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); blocks are separated by U+2029.
    const QString raw = box.document()->toRawText();
    const std::u16string_view rawText(reinterpret_cast<const char16_t*>(raw.utf16()),
                                      static_cast<std::size_t>(raw.size()));
    const auto paragraphSeparator = static_cast<char16_t>(QChar::ParagraphSeparator);

    std::u16string text;
    text.reserve(rawText.size() +
                 static_cast<std::size_t>(std::count(rawText.begin(), rawText.end(), paragraphSeparator)));
    // A line at a time: the runs between line breaks are copied whole.
    std::size_t lineStart = 0;
    for (std::size_t lineEnd = rawText.find(paragraphSeparator); lineEnd != std::u16string_view::npos;
         lineEnd = rawText.find(paragraphSeparator, lineStart)) {
        text.append(rawText.substr(lineStart, lineEnd - lineStart));
        text.append(u"\r\n");
        lineStart = lineEnd + 1;
    }
    text.append(rawText.substr(lineStart));
    return text;
}

void ReplaceText(QPlainTextEdit& box, std::u16string&& text) {
    const QString boxText = QString::fromStdU16String(text);
    std::u16string().swap(text);
    box.setPlainText(boxText);
}

}  // namespace tallywick::ui
