/*
 * Carries out the text box's edits and caret moves. Typed and program edits go through Replace,
 * which records them in history_, and every change to the text ends in Changed. Caret moves seal
 * the history, tell assistive technology and start gapMover_, which shifts the buffer's gap toward
 * the caret in slices while the event loop is idle. Text lends out a view of the whole buffer, and
 * the gap stops moving until the text changes or TextRead is called.
 */
#include "ui/toolkit/text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "text/failure.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/text_box_accessible.h"
#include "ui/toolkit/text_box_capacity.h"

namespace tallywick::ui {

namespace {

// Views the QString's UTF-16 units without copying, so the view is valid only while that QString
// lives unchanged.
std::u16string_view ViewOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Larger edits tell assistive technology that the text changed, not what
// it was: a copy of hundreds of megabytes would help no one.
constexpr std::uint64_t kToldEdit = 4096;

}  // namespace

TextBox::TextBox(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallTextBoxAccessibility();
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Each tick flips the caret and repaints only its rectangle rather than the whole viewport.
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        viewport()->update(PlaceOf(caret_));
    });
    dragScroll_.setInterval(50);
    // While a drag selects, each tick extends the selection to the position under the last mouse
    // point, and MoveCaret's KeepCaretInSight scrolls toward it.
    connect(&dragScroll_, &QTimer::timeout, this,
            [this] { MoveCaret(PositionAt(dragPoint_), true); });
    // An interval of 0 fires whenever the event queue is empty, so the gap moves between
    // keystrokes without delaying them.
    gapMover_.setInterval(0);
    connect(&gapMover_, &QTimer::timeout, this, &TextBox::MoveGapBehindCaret);
    UpdateScrollBars();
}

std::u16string_view TextBox::Text() {
    // lent_ makes any later tick of gapMover_ stop itself at once, and stopping it here means the
    // gap does not move under the view. This lasts until Changed or TextRead clears lent_.
    lent_ = true;
    gapMover_.stop();
    return text_.View();
}

void TextBox::MoveGapBehindCaret() {
    // A slice moves in a millisecond or two.
    constexpr std::uint64_t kSlice = std::uint64_t{4} << 20;
    // The timer keeps firing, 4 MiB of units per tick, until the view is lent or MoveGapToward
    // returns true.
    if (lent_ || text_.MoveGapToward(caret_, kSlice)) {
        gapMover_.stop();
    }
}

// With 700 MB available and 1,000,000 units held, TextBoxCapacity gives 1,000,000 + 700,000,000 /
// 7 = 101,000,000 units, unless the test limit is lower.
std::uint64_t TextBox::Capacity() const { return std::min(limit_, TextBoxCapacity(Size())); }

QString TextBox::TextOf(std::uint64_t from, std::uint64_t to) const {
    return QString::fromStdU16String(text_.Copy(from, to));
}

void TextBox::SetText(const QString& text) {
    std::u16string crLf = WithCrLf(ViewOf(text));
    // Line starts are taken from the CR LF form the buffer holds, so they agree with its offsets.
    std::vector<std::uint64_t> starts = LineStartsOf(crLf);
    text_.Exchange(std::move(crLf), std::move(starts));
    // Clearing the history makes the new text impossible to undo. The caret and widest_ restart
    // because old positions and widths no longer apply.
    history_.Clear();
    caret_ = anchor_ = 0;
    widest_ = 0;
    Changed();
}

bool TextBox::ReplaceText(std::u16string&& text, const PieceTaken& taken) {
    std::optional<std::vector<std::uint64_t>> starts = MakeCrLf(text, taken);
    // No value means taken stopped the conversion before text_ or history_ was touched, so the box
    // keeps its text and its history.
    if (!starts) {
        return false;
    }
    history_.Exchange(text_, std::move(text), std::move(*starts));
    caret_ = anchor_ = 0;
    widest_ = 0;
    Changed();
    return true;
}

void TextBox::Select(std::uint64_t anchor, std::uint64_t caret) {
    // Both ends are snapped, so neither falls between CR and LF or inside a surrogate pair.
    anchor_ = Snapped(anchor);
    caret_ = Snapped(caret);
    history_.Seal();
    goalX_ = -1;
    KeepCaretInSight();
    viewport()->update();
    TellCaretMoved();
    gapMover_.start();
}

void TextBox::Edit(std::uint64_t from, std::uint64_t to, const QString& text) {
    Replace(Snapped(std::min(from, to)), Snapped(std::max(from, to)), WithCrLf(ViewOf(text)),
            TextBoxHistory::Kind::Other);
}

std::uint64_t TextBox::Snapped(std::uint64_t at) const {
    at = std::min(at, Size());
    // In "a\r\nb", position 2 lies between CR and LF and snaps to 1, while position 3, after the
    // LF, stays. Positions 0 and Size() are never moved, which also keeps at - 1 from wrapping.
    const bool inBreak = at != 0 && at != Size() && text_.At(at - 1) == u'\r';
    const bool inPair = at != 0 && at != Size() && QChar::isLowSurrogate(text_.At(at)) &&
                        QChar::isHighSurrogate(text_.At(at - 1));
    return inBreak || inPair ? at - 1 : at;
}

void TextBox::Replace(std::uint64_t from, std::uint64_t to, std::u16string_view with,
                      TextBoxHistory::Kind kind) {
    // The texts are copied for the event only for a small edit. Replacing 3000 units with 2000
    // counts 5000 > 4096, so the event carries empty strings and only the start.
    const bool told = QAccessible::isActive() && to - from + with.size() <= kToldEdit;
    const QString removed = told ? TextOf(from, to) : QString();
    history_.Replace(text_, from, to, with, kind);
    // The caret lands after the inserted text with nothing selected.
    caret_ = anchor_ = from + with.size();
    goalX_ = -1;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(
            this, static_cast<int>(std::min<std::uint64_t>(from, std::numeric_limits<int>::max())),
            removed,
            told ? QString::fromUtf16(with.data(), static_cast<qsizetype>(with.size()))
                 : QString());
        QAccessible::updateAccessibility(&update);
    }
    Changed();
}

void TextBox::Changed() {
    // A change ends any lent view, so the gap may move again at the next caret move.
    lent_ = false;
    UpdateScrollBars();
    KeepCaretInSight();
    ShowCaret();
    viewport()->update();
    Q_EMIT textChanged();
}

void TextBox::Type(const QString& text, TextBoxHistory::Kind kind) {
    // Typing replaces the selection, whichever way round it was made.
    const std::uint64_t from = std::min(caret_, anchor_);
    Replace(from, std::max(caret_, anchor_), WithCrLf(ViewOf(text)), kind);
}

void TextBox::Erase(bool backward, bool word) {
    // With a selection, Backspace and Delete remove it whole and ignore the word flag. At the
    // start or end of the text, an erase outward does nothing.
    if (caret_ != anchor_) {
        DeleteSelection();
        return;
    }
    if (backward && caret_ != 0) {
        Replace(word ? WordBefore(caret_) : Before(caret_), caret_, {},
                TextBoxHistory::Kind::Backspace);
    } else if (!backward && caret_ != Size()) {
        Replace(caret_, word ? WordAfter(caret_) : After(caret_), {}, TextBoxHistory::Kind::Delete);
    }
}

void TextBox::Undo() {
    if (CanUndo()) {
        // The history gives the position the caret takes after the undo, and the selection
        // collapses there.
        caret_ = anchor_ = history_.Undo(text_);
        Changed();
    }
}

void TextBox::Redo() {
    if (CanRedo()) {
        caret_ = anchor_ = history_.Redo(text_);
        Changed();
    }
}

void TextBox::Cut() {
    if (caret_ != anchor_) {
        Copy();
        DeleteSelection();
    }
}

void TextBox::Copy() const {
    // An empty selection leaves the clipboard as it was.
    if (caret_ != anchor_) {
        QGuiApplication::clipboard()->setText(
            TextOf(std::min(caret_, anchor_), std::max(caret_, anchor_)));
    }
}

void TextBox::Paste() {
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        InsertFromMimeData(*data);
    }
}

void TextBox::DeleteSelection() {
    if (caret_ != anchor_) {
        Replace(std::min(caret_, anchor_), std::max(caret_, anchor_), {},
                TextBoxHistory::Kind::Other);
    }
}

void TextBox::SelectAll() { Select(0, Size()); }

void TextBox::InsertFromMimeData(const QMimeData& source) {
    if (!source.hasText()) {
        return;
    }
    const QString text = source.text();
    const auto size = static_cast<std::uint64_t>(text.size());
    const std::uint64_t capacity = Capacity();
    const std::uint64_t inUse = Size();
    const std::uint64_t replaced = std::max(caret_, anchor_) - std::min(caret_, anchor_);
    // Checking size > capacity first keeps capacity - size from wrapping. With capacity 1000, 900
    // units in use and 100 selected, a paste of 200 passes, since 800 is not below 800. A paste of
    // 201 is refused.
    if (size > capacity || capacity - size < inUse - replaced) {
        ShowMessageBox(this,
                       {"This text is too large for the text box: " + std::to_string(size) +
                            " characters, where the box holds at most " + std::to_string(capacity) +
                            " on this computer (" + std::to_string(inUse) + " of them in use now).",
                        MessageStyle::Warning, FailureTitle(Failure(failures::kOutOfMemory))});
        return;
    }
    Type(text, TextBoxHistory::Kind::Other);
}

void TextBox::MoveCaret(std::uint64_t to, bool select) {
    // Without select the anchor follows the caret and the selection collapses. With select the
    // anchor stays, as during a drag.
    caret_ = to;
    if (!select) {
        anchor_ = to;
    }
    history_.Seal();
    KeepCaretInSight();
    ShowCaret();
    viewport()->update();
    TellCaretMoved();
    gapMover_.start();
}

void TextBox::TellCaretMoved() {
    if (QAccessible::isActive()) {
        // The offset is clamped to INT_MAX, the largest the event takes.
        QAccessibleTextCursorEvent moved(this, static_cast<int>(std::min<std::uint64_t>(
                                                   caret_, std::numeric_limits<int>::max())));
        QAccessible::updateAccessibility(&moved);
    }
}

}  // namespace tallywick::ui
