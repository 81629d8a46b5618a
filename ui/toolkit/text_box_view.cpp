// The text box on screen: the lines in sight painted, the caret, scrolling,
// the mouse and drops.

#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/toolkit/text_box.h"

namespace tallywick::ui {

namespace {

// Between the box's edge and its text, as a plain text box leaves.
constexpr int kMargin = 4;

}  // namespace

// At least 1, since VisibleLines and PositionAt divide by it.
int TextBox::LineHeight() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

int TextBox::VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }

LaidOutLine TextBox::LayOut(std::uint64_t line) const {
    const std::uint64_t start = text_.LineStart(line);
    // The line is laid out without its break, and its text is fetched by columns counted from the
    // line's start.
    return LaidOutLine(
        static_cast<qsizetype>(text_.LineEnd(line) - start),
        [this, start](qsizetype from, qsizetype to) {
            return TextOf(start + static_cast<std::uint64_t>(from),
                          start + static_cast<std::uint64_t>(to));
        },
        font());
}

qreal TextBox::XOf(std::uint64_t at) const {
    const std::uint64_t line = text_.LineOf(at);
    return LayOut(line).XOf(static_cast<qsizetype>(at - text_.LineStart(line)));
}

QRect TextBox::PlaceOf(std::uint64_t at) {
    const auto line = static_cast<qint64>(text_.LineOf(at));
    // Top is in pixels from the first line in view, and is negative for lines above it.
    const qint64 top = (line - verticalScrollBar()->value()) * LineHeight();
    const int x = static_cast<int>(std::floor(XOf(at))) + kMargin - horizontalScrollBar()->value();
    // The top is clamped so a line far off gives a rectangle just outside the view instead of
    // overflowing int. The box is 3 px wide, starting 1 px left of the caret.
    return QRect(x - 1,
                 static_cast<int>(std::clamp<qint64>(top, -LineHeight(), viewport()->height())), 3,
                 LineHeight());
}

std::uint64_t TextBox::PositionAt(QPoint point) {
    const auto first = static_cast<qint64>(verticalScrollBar()->value());
    // floor, not truncation, keeps a point above the view, as in a drag, on the line above: y -1
    // with height 16 gives the line before the first in view.
    const qint64 line =
        std::clamp<qint64>(first + std::floor(static_cast<double>(point.y()) / LineHeight()), 0,
                           static_cast<qint64>(text_.Lines()) - 1);
    const auto chosen = static_cast<std::uint64_t>(line);
    const qreal x = point.x() - kMargin + horizontalScrollBar()->value();
    return text_.LineStart(chosen) + static_cast<std::uint64_t>(LayOut(chosen).ColumnAt(x));
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const int height = LineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const qreal right = viewport()->width() - left;
    const auto first = static_cast<std::uint64_t>(verticalScrollBar()->value());
    // One more line than fit, for the partly shown line at the bottom.
    const std::uint64_t end = std::min<std::uint64_t>(text_.Lines(), first + VisibleLines() + 1);
    const std::uint64_t selectFrom = std::min(caret_, anchor_);
    const std::uint64_t selectTo = std::max(caret_, anchor_);
    const QFontMetrics metrics(font());
    for (std::uint64_t line = first; line < end; ++line) {
        const std::uint64_t start = text_.LineStart(line);
        const std::uint64_t lineEnd = text_.LineEnd(line);
        LaidOutLine laidOut = LayOut(line);
        // Positions before the line's start count as column 0.
        const auto column = [start](std::uint64_t at) {
            return static_cast<qsizetype>(std::max(at, start) - start);
        };
        const QPointF origin(left, static_cast<qreal>((line - first) * height));
        // A selection ending at or before this line's start gives 0 as its end column, so nothing
        // of the line is highlighted.
        laidOut.Draw(painter, origin, right, column(selectFrom),
                     selectTo > start ? column(std::min(selectTo, lineEnd)) : 0, palette());
        // The line break, when it is selected, shows as a space.
        if (selectFrom <= lineEnd && selectTo > lineEnd) {
            // Example: with [3, 20) selected and the line at [0, 10), 3 <= 10 and 20 > 10, so the
            // break is highlighted.
            const qreal x = origin.x() + laidOut.XOf(laidOut.Length());
            painter.fillRect(
                QRectF(x, origin.y(), metrics.horizontalAdvance(QLatin1Char(' ')), height),
                palette().brush(QPalette::Highlight));
        }
    }
    // caretShown_ is the blink phase; without focus the caret is not drawn at all.
    if (caretShown_ && hasFocus()) {
        const QRect place = PlaceOf(caret_);
        if (!preedit_.isEmpty()) {
            QFont underlined = font();
            underlined.setUnderline(true);
            painter.setFont(underlined);
            // The preedit is drawn over the text at the caret, underlined, on the line's baseline;
            // it does not push the text aside.
            painter.drawText(place.topLeft() + QPoint(1, metrics.ascent()), preedit_);
        }
        painter.fillRect(QRect(place.left() + 1, place.top(), 1, place.height()),
                         palette().brush(QPalette::Text));
    }
}

void TextBox::UpdateScrollBars() {
    const auto first = static_cast<std::uint64_t>(verticalScrollBar()->value());
    const std::uint64_t end = std::min<std::uint64_t>(text_.Lines(), first + VisibleLines() + 1);
    for (std::uint64_t line = first; line < end; ++line) {
        // widest_ only grows, and only lines that come into view are measured, so the horizontal
        // range covers the widest line seen so far without laying out the whole text.
        widest_ = std::max(widest_, LayOut(line).Width());
    }
    // Scroll bars take int, so a longer text is capped at INT_MAX lines.
    const int lines = static_cast<int>(std::min<std::uint64_t>(text_.Lines(), INT_MAX));
    // The range stops where the last line sits at the bottom of the view.
    verticalScrollBar()->setRange(0, std::max(0, lines - VisibleLines()));
    verticalScrollBar()->setPageStep(VisibleLines());
    verticalScrollBar()->setSingleStep(1);
    const int width = viewport()->width();
    // Capped at half of INT_MAX, so adding the margins cannot overflow.
    const int widest = static_cast<int>(std::ceil(std::min<qreal>(widest_, INT_MAX / 2)));
    horizontalScrollBar()->setRange(0, std::max(0, widest + 2 * kMargin + 1 - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(std::max(1, QFontMetrics(font()).averageCharWidth() * 2));
}

void TextBox::KeepCaretInSight() {
    const auto line = static_cast<int>(std::min<std::uint64_t>(text_.LineOf(caret_), INT_MAX));
    QScrollBar& vertical = *verticalScrollBar();
    if (line < vertical.value()) {
        vertical.setValue(line);
    } else if (line >= vertical.value() + VisibleLines()) {
        vertical.setValue(line - VisibleLines() + 1);
    }
    const qreal x = XOf(caret_);
    // The range grows before the value is set: otherwise the scroll bar would clamp the new value
    // to its old maximum.
    if (x > widest_) {
        widest_ = x;
        UpdateScrollBars();
    }
    QScrollBar& horizontal = *horizontalScrollBar();
    // Room is the viewport's width without the two margins. The caret's x is compared with the
    // scrolled range in the same units, so the caret stays within that width.
    const int room = viewport()->width() - 2 * kMargin;
    if (x < horizontal.value()) {
        horizontal.setValue(static_cast<int>(std::floor(x)));
    } else if (x > horizontal.value() + room) {
        horizontal.setValue(static_cast<int>(std::ceil(x)) - room);
    }
}

void TextBox::ShowCaret() {
    caretShown_ = true;
    // The timer fires twice per flash, once to hide the caret and once to show it. A flash time of
    // 0 means no blinking, so the caret stays shown.
    const int flash = QApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0) {
        blink_.start(flash / 2);
    } else {
        blink_.stop();
    }
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextBox::scrollContentsBy(int, int) {
    // New lines may have come into view, so they are measured again and the whole viewport is
    // repainted; the offsets themselves are not used.
    UpdateScrollBars();
    viewport()->update();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    ShowCaret();
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // caretShown_ may stay true: paintEvent's hasFocus check hides the caret.
    blink_.stop();
    viewport()->update();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A click forgets the kept column, so the next Up or Down starts from the clicked x.
        goalX_ = -1;
        MoveCaret(PositionAt(event->position().toPoint()),
                  event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        // The drag point is kept for dragScroll_, which runs only while the pointer is outside the
        // viewport.
        dragPoint_ = event->position().toPoint();
        MoveCaret(PositionAt(dragPoint_), true);
        if (viewport()->rect().contains(dragPoint_)) {
            dragScroll_.stop();
        } else if (!dragScroll_.isActive()) {
            dragScroll_.start();
        }
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent*) { dragScroll_.stop(); }

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const auto [from, to] = WordAt(PositionAt(event->position().toPoint()));
        Select(from, to);
    }
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(event->mimeData()->hasText());
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(event->mimeData()->hasText());
}

void TextBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The caret goes to the drop point with no selection, so the dropped text is inserted there
    // and replaces nothing.
    MoveCaret(PositionAt(event->position().toPoint()), false);
    InsertFromMimeData(*event->mimeData());
    // Focus lets the box show the caret at the inserted text.
    setFocus();
}

}  // namespace tallywick::ui
