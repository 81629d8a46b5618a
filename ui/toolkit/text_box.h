#pragma once

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "ui/toolkit/laid_out_line.h"
#include "ui/toolkit/text_box_history.h"
#include "ui/toolkit/text_buffer.h"
#include "ui/toolkit/text_line_breaks.h"

class QMimeData;

namespace tallywick::ui {

// The main window's text box: plain text, lines that do not wrap, a text of
// hundreds of megabytes held at two bytes a character and painted a screen
// of lines at a time. A paste or a drop of text larger than it can hold on
// this machine (TextBoxCapacity) is refused with a message.
class TextBox final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);

    // How many UTF-16 units it can hold, what it holds now included.
    std::uint64_t Capacity() const;
    // A limit below the machine's; tests lower it.
    void LimitCapacity(std::uint64_t characters) { limit_ = characters; }

    std::uint64_t Size() const { return text_.Size(); }
    // The whole text, every line break CR LF, as one run of units: valid
    // until the text changes.
    std::u16string_view Text();
    // The view Text gave is no longer read.
    void TextRead() { lent_ = false; }
    // [from, to) of the text.
    QString TextOf(std::uint64_t from, std::uint64_t to) const;
    // A new text that Ctrl+Z does not take back, as a program sets one.
    void SetText(const QString& text);
    // Replaces the whole text with one edit that Ctrl+Z takes back, leaving
    // what was typed before it undoable. CR LF, a lone CR or LF, U+2028 and
    // U+2029 each become one line break. The text is taken over, not copied;
    // `taken` is told how far the box got now and then, and when it answers
    // false the box is left as it was, with nothing to redo. The caret goes
    // to the start. True once the box has the text.
    bool ReplaceText(std::u16string&& text, const PieceTaken& taken);

    std::uint64_t Caret() const { return caret_; }
    std::uint64_t Anchor() const { return anchor_; }
    // Selects from anchor to caret, either way round, the caret kept in
    // sight.
    void Select(std::uint64_t anchor, std::uint64_t caret);
    // Puts the text in the place of [from, to), one step of the undo.
    void Edit(std::uint64_t from, std::uint64_t to, const QString& text);
    // Where the position's character lies in the viewport, a line high.
    QRect PlaceOf(std::uint64_t at);
    // The position nearest to a point of the viewport.
    std::uint64_t PositionAt(QPoint point);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void Undo();
    void Redo();
    void Cut();
    void Copy() const;
    void Paste();
    void DeleteSelection();
    void SelectAll();

Q_SIGNALS:
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The key's command, if it is one of the box's; false if not.
    bool Command(QKeyEvent& event);
    // Where a move key takes the caret; false for any other key.
    bool MoveOf(QKeyEvent& event, std::uint64_t& to) const;
    void Type(const QString& text, TextBoxHistory::Kind kind);
    void Erase(bool backward, bool word);
    void InsertFromMimeData(const QMimeData& source);
    void Replace(std::uint64_t from, std::uint64_t to, std::u16string_view with,
                 TextBoxHistory::Kind kind);
    // After the text changed: scroll bars, sight of the caret, painting,
    // and those who follow the text told.
    void Changed();
    void MoveCaret(std::uint64_t to, bool select);
    // A position of the text, the nearest one a caret may take.
    std::uint64_t Snapped(std::uint64_t at) const;

    // The positions one character and one word before or after, and the
    // line above or below at the same place, which a caret never leaves
    // between CR and LF or inside a character.
    std::uint64_t Before(std::uint64_t at) const;
    std::uint64_t After(std::uint64_t at) const;
    std::uint64_t WordBefore(std::uint64_t at) const;
    std::uint64_t WordAfter(std::uint64_t at) const;
    std::uint64_t LinesAway(std::uint64_t at, std::int64_t lines) const;
    // The word around a position.
    std::pair<std::uint64_t, std::uint64_t> WordAt(std::uint64_t at) const;

    LaidOutLine LayOut(std::uint64_t line) const;
    qreal XOf(std::uint64_t at) const;
    int LineHeight() const;
    int VisibleLines() const;
    void UpdateScrollBars();
    void KeepCaretInSight();
    void ShowCaret();
    void TellCaretMoved();
    // Between keystrokes the gap goes where the caret went, a slice at a
    // time, so that the next keystroke finds it there.
    void MoveGapBehindCaret();

    TextBuffer text_;
    TextBoxHistory history_;
    std::uint64_t caret_ = 0;
    std::uint64_t anchor_ = 0;
    // Where up and down keep the caret, across lines shorter than that.
    qreal goalX_ = -1;
    QString preedit_;
    // The widest line laid out so far: the horizontal scroll range.
    qreal widest_ = 0;
    QTimer blink_;
    QTimer gapMover_;
    // A selection dragged beyond the viewport scrolls on while the mouse
    // stays there.
    QTimer dragScroll_;
    QPoint dragPoint_;
    // A view of the whole text was handed out: the gap stays where it is.
    bool lent_ = false;
    bool caretShown_ = false;
    std::uint64_t limit_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace tallywick::ui
