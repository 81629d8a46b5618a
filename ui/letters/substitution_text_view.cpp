#include "ui/letters/substitution_text_view.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <climits>

#include "ui/letters/substitution_text_accessible.h"

namespace tallywick::ui {

namespace {

// Between the text and the edge of the view, in pixels.
constexpr int kMargin = 4;

constexpr char16_t kUndecidedMark = u'\u00b7';

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\v' ||
           c == u'\f' || c == u'\u0085';
}

// Right to left text stays in the order it is stored, so that each letter
// keeps its plain letter under it; tabs take the same room in both rows.
constexpr int kRowFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine |
                          Qt::TextForceLeftToRight | Qt::TextExpandTabs;

}  // namespace

SubstitutionTextView::SubstitutionTextView(QWidget& parent) : QAbstractScrollArea(&parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    // Before the name, whose change asks for the view's interface.
    InstallSubstitutionTextAccessibility();
    setAccessibleName(QStringLiteral("Text with its plain text under each line"));
    FitScrollBars();
}

void SubstitutionTextView::SetText(const QString& text) {
    text_ = text;
    rowStarts_.assign(1, 0);
    const auto* chars = reinterpret_cast<const char16_t*>(text_.utf16());
    const qsizetype size = text_.size();
    qsizetype start = 0;
    // Just after the row's last blank; where none is, the row is cut.
    qsizetype afterBlank = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t c = chars[at];
        if (IsLineBreak(c)) {
            if (c == u'\r' && at + 1 < size && chars[at + 1] == u'\n') {
                ++at;
            }
            start = at + 1;
            rowStarts_.push_back(start);
            continue;
        }
        if (at - start == kRowLength) {
            start = afterBlank > start ? afterBlank : at;
            // A pair of surrogates stays whole.
            if (start == at && QChar::isLowSurrogate(c)) {
                --start;
            }
            rowStarts_.push_back(start);
        }
        if (c == u' ' || c == u'\t') {
            afterBlank = at + 1;
        }
    }
    // A last line break ends the last row rather than starting an empty one.
    if (rowStarts_.size() > 1 && rowStarts_.back() == size) {
        rowStarts_.pop_back();
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    FitScrollBars();
    viewport()->update();
}

void SubstitutionTextView::SetKey(const SubstitutionKey& key) {
    key_ = key;
    viewport()->update();
}

QString SubstitutionTextView::CipherRow(qsizetype row) const {
    const qsizetype start = rowStarts_[static_cast<std::size_t>(row)];
    qsizetype end =
        row + 1 < RowCount() ? rowStarts_[static_cast<std::size_t>(row + 1)] : text_.size();
    // A wrapped row ends in no line break, so one at the end is the line's.
    if (end > start && IsLineBreak(text_[end - 1].unicode())) {
        --end;
        if (text_[end] == u'\n' && end > start && text_[end - 1] == u'\r') {
            --end;
        }
    }
    return text_.mid(start, end - start);
}

QString SubstitutionTextView::PlainRow(qsizetype row) const {
    QString plain = CipherRow(row);
    for (QChar& c : plain) {
        const char16_t folded = c.unicode() | 0x20;
        if (folded >= u'a' && folded <= u'z') {
            const int letter = key_.PlainOf(folded - u'a');
            c = letter == SubstitutionKey::kUndecided ? QChar(kUndecidedMark)
                                                      : QChar(static_cast<char16_t>(u'a' + letter));
        }
    }
    return plain;
}

int SubstitutionTextView::PairHeight() const {
    const int line = fontMetrics().lineSpacing();
    return 2 * line + line / 2;
}

QString SubstitutionTextView::RowsInSight() const {
    QStringList lines;
    int top = kMargin;
    for (qsizetype row = verticalScrollBar()->value();
         row < RowCount() && top < viewport()->height(); ++row, top += PairHeight()) {
        lines << CipherRow(row) << PlainRow(row);
    }
    return lines.join(u'\n');
}

void SubstitutionTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int line = fontMetrics().lineSpacing();
    const int left = kMargin - horizontalScrollBar()->value();
    const int width = viewport()->width() - left;
    const QColor cipher = palette().color(QPalette::Text);
    const QColor plain = palette().color(QPalette::Link);
    int top = kMargin;
    for (qsizetype row = verticalScrollBar()->value();
         row < RowCount() && top < viewport()->height(); ++row, top += PairHeight()) {
        painter.setPen(cipher);
        painter.drawText(QRect(left, top, width, line), kRowFlags, CipherRow(row));
        painter.setPen(plain);
        painter.drawText(QRect(left, top + line, width, line), kRowFlags, PlainRow(row));
    }
}

void SubstitutionTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    FitScrollBars();
}

void SubstitutionTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitScrollBars();
    }
}

void SubstitutionTextView::FitScrollBars() {
    // Rows shown whole; the last needs no gap under it.
    const int gap = PairHeight() - 2 * fontMetrics().lineSpacing();
    const int shown = std::max(1, (viewport()->height() - kMargin + gap) / PairHeight());
    verticalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<qsizetype>(RowCount() - shown, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(shown);
    const int letter = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    const int rowWidth = 2 * kMargin + static_cast<int>(kRowLength) * letter;
    horizontalScrollBar()->setRange(0, std::max(0, rowWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(letter);
}

}  // namespace tallywick::ui
