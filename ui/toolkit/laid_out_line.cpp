#include "ui/toolkit/laid_out_line.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tallywick::ui {

namespace {

constexpr qsizetype kStretch = 4096;

qreal NaturalWidth(const QTextLayout& layout) { return layout.lineAt(0).naturalTextWidth(); }

}  // namespace

LaidOutLine::LaidOutLine(qsizetype length, Source text, const QFont& font)
    : length_(length),
      text_(std::move(text)),
      font_(font),
      stretches_(
          static_cast<std::size_t>(std::max<qsizetype>(1, (length + kStretch - 1) / kStretch))) {}

LaidOutLine::Stretch& LaidOutLine::At(qsizetype index) {
    Stretch& stretch = stretches_[static_cast<std::size_t>(index)];
    if (stretch.layout) {
        return stretch;
    }
    // A surrogate pair across a stretch's end belongs to the stretch before:
    // the units on either side are read too.
    const qsizetype nominal = index * kStretch;
    const qsizetype end = std::min(length_, nominal + kStretch);
    const qsizetype from = std::max<qsizetype>(0, nominal - 1);
    const QString units = text_(from, std::min(length_, end + 1));
    const auto unit = [&](qsizetype at) { return units.at(at - from); };
    stretch.start = nominal + (index != 0 && unit(nominal - 1).isHighSurrogate() ? 1 : 0);
    const qsizetype stop = end + (end < length_ && unit(end - 1).isHighSurrogate() ? 1 : 0);
    stretch.layout =
        std::make_unique<QTextLayout>(units.mid(stretch.start - from, stop - stretch.start), font_);
    stretch.layout->setCacheEnabled(true);
    stretch.layout->beginLayout();
    stretch.layout->createLine();
    stretch.layout->endLayout();
    if (index != 0) {
        const qreal width = NaturalWidth(*stretch.layout);
        const qreal fitted = UnitWidth() * static_cast<qreal>(stop - stretch.start);
        stretch.x = UnitWidth() * static_cast<qreal>(stretch.start);
        stretch.scale = width > 0 ? fitted / width : 1;
    }
    return stretch;
}

qreal LaidOutLine::UnitWidth() {
    const Stretch& first = At(0);
    const qsizetype units = first.layout->text().size();
    return units == 0 ? 0 : NaturalWidth(*first.layout) / static_cast<qreal>(units);
}

qsizetype LaidOutLine::StretchOf(qsizetype column) {
    const qsizetype index = std::min(column / kStretch, Count() - 1);
    return index != 0 && column < At(index).start ? index - 1 : index;
}

qsizetype LaidOutLine::StretchAt(qreal x) {
    const qreal width = UnitWidth() * kStretch;
    if (width <= 0 || x <= 0) {
        return 0;
    }
    const auto index = static_cast<qsizetype>(std::min<qreal>(std::floor(x / width), Count() - 1));
    return index != 0 && x < At(index).x ? index - 1 : index;
}

qreal LaidOutLine::XOf(qsizetype column) {
    Stretch& stretch = At(StretchOf(column));
    return stretch.x +
           stretch.layout->lineAt(0).cursorToX(static_cast<int>(column - stretch.start)) *
               stretch.scale;
}

qsizetype LaidOutLine::ColumnAt(qreal x) {
    Stretch& stretch = At(StretchAt(x));
    return stretch.start + stretch.layout->lineAt(0).xToCursor((x - stretch.x) / stretch.scale);
}

qreal LaidOutLine::Width() {
    return Count() == 1 ? NaturalWidth(*At(0).layout) : UnitWidth() * static_cast<qreal>(length_);
}

void LaidOutLine::Draw(QPainter& painter, QPointF origin, qreal right, qsizetype selectFrom,
                       qsizetype selectTo, const QPalette& palette) {
    // The stretches in sight, and the one either side whose glyphs may lean in.
    const qsizetype first = std::max<qsizetype>(0, StretchAt(-origin.x()) - 1);
    const qsizetype last = std::min(Count() - 1, StretchAt(right) + 1);
    for (qsizetype index = first; index <= last; ++index) {
        const Stretch& stretch = At(index);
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
        painter.save();
        painter.translate(origin + QPointF(stretch.x, 0));
        painter.scale(stretch.scale, 1);
        stretch.layout->draw(&painter, QPointF(0, 0), selections);
        painter.restore();
    }
}

}  // namespace tallywick::ui
