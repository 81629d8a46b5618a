#include "ui/toolkit/text_box.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "text/failure.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/text_box_capacity.h"

namespace tallywick::ui {

std::uint64_t TextBox::Capacity() const { return std::min(limit_, TextBoxCapacity(*this)); }

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText()) {
        const auto size = static_cast<std::uint64_t>(source->text().size());
        const std::uint64_t capacity = Capacity();
        const auto inUse = static_cast<std::uint64_t>(document()->characterCount() - 1);
        const auto replaced = static_cast<std::uint64_t>(textCursor().selectedText().size());
        if (size > capacity || capacity - size < inUse - replaced) {
            ShowMessageBox(this, {"This text is too large for the text box: " +
                                      std::to_string(size) +
                                      " characters, where the box holds at most " +
                                      std::to_string(capacity) + " on this computer (" +
                                      std::to_string(inUse) + " of them in use now).",
                                  MessageStyle::Warning,
                                  FailureTitle(Failure(failures::kOutOfMemory))});
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace tallywick::ui
