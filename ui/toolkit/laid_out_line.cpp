#include "ui/toolkit/laid_out_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace tallywick::ui {

namespace {

constexpr qsizetype kStretch = 4096;

}  // namespace

LaidOutLine::LaidOutLine(qsizetype length, Source text, const QFont& font)
    : length_(length), text_(std::move(text)), font_(font) {}

bool LaidOutLine::AllLaidOut() const {
    if (stretches_.empty()) {
        return false;
    }
    const Stretch& last = stretches_.back();
    return last.start + last.layout->text().size() >= length_;
}

template <typename Enough>
void LaidOutLine::LayOutUntil(Enough done) {
    while (!AllLaidOut() && (stretches_.empty() || !done(stretches_.back()))) {
        const qsizetype start =
            stretches_.empty() ? 0
                               : stretches_.back().start + stretches_.back().layout->text().size();
        const qreal x =
            stretches_.empty()
                ? 0
                : stretches_.back().x + stretches_.back().layout->lineAt(0).naturalTextWidth();
        QString stretch = text_(start, std::min(length_, start + kStretch));
        // Never between the two halves of a surrogate pair.
        if (start + stretch.size() < length_ && stretch.back().isHighSurrogate()) {
            stretch.chop(1);
        }
        auto layout = std::make_unique<QTextLayout>(stretch, font_);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        stretches_.push_back({start, x, std::move(layout)});
    }
}

qreal LaidOutLine::XOf(qsizetype column) {
    LayOutUntil([column](const Stretch& s) { return s.start + s.layout->text().size() >= column; });
    const auto stretch = std::find_if(stretches_.rbegin(), stretches_.rend(),
                                      [column](const Stretch& s) { return s.start <= column; });
    const QTextLine line = stretch->layout->lineAt(0);
    return stretch->x + line.cursorToX(static_cast<int>(column - stretch->start));
}

qsizetype LaidOutLine::ColumnAt(qreal x) {
    LayOutUntil(
        [x](const Stretch& s) { return s.x + s.layout->lineAt(0).naturalTextWidth() >= x; });
    const auto stretch = std::find_if(stretches_.rbegin(), stretches_.rend(),
                                      [x](const Stretch& s) { return s.x <= x; });
    const QTextLine line = stretch->layout->lineAt(0);
    return stretch->start + line.xToCursor(x - stretch->x);
}

qreal LaidOutLine::Width() {
    LayOutUntil([](const Stretch&) { return true; });
    const Stretch& first = stretches_.front();
    const qreal width = first.layout->lineAt(0).naturalTextWidth();
    if (AllLaidOut()) {
        return width;
    }
    return width * static_cast<qreal>(length_) / static_cast<qreal>(first.layout->text().size());
}

void LaidOutLine::Draw(QPainter& painter, QPointF origin, qreal right, qsizetype selectFrom,
                       qsizetype selectTo, const QPalette& palette) {
    LayOutUntil([right](const Stretch& s) { return s.x >= right; });
    for (const Stretch& stretch : stretches_) {
        if (stretch.x >= right) {
            break;
        }
        // Far to the left, out of sight: its glyphs' places, in fixed point,
        // could overflow.
        if (origin.x() + stretch.x + stretch.layout->lineAt(0).naturalTextWidth() < 0) {
            continue;
        }
        const qsizetype size = stretch.layout->text().size();
        QList<QTextLayout::FormatRange> selections;
        const qsizetype from = std::max(selectFrom, stretch.start) - stretch.start;
        const qsizetype to = std::min(selectTo, stretch.start + size) - stretch.start;
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = static_cast<int>(from);
            selected.length = static_cast<int>(to - from);
            selected.format.setBackground(palette.brush(QPalette::Highlight));
            selected.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.push_back(selected);
        }
        stretch.layout->draw(&painter, origin + QPointF(stretch.x, 0), selections);
    }
}

}  // namespace tallywick::ui
