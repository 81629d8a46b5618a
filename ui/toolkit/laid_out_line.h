#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPalette;

namespace tallywick::ui {

// One line of the text box laid out in the box's font, for painting it and
// for finding a column's place and the column at a place. A long line is
// read and laid out a stretch at a time, only where it is looked at: each
// stretch after the first is fitted to the first's width a unit, so that
// the place of its end of a line of millions of characters costs no more
// than its start (and no glyph's place overflows, as it would in one layout).
class LaidOutLine {
public:
    // Its units [from, to).
    using Source = std::function<QString(qsizetype from, qsizetype to)>;

    LaidOutLine(qsizetype length, Source text, const QFont& font);

    qsizetype Length() const { return length_; }
    qreal XOf(qsizetype column);
    // The column nearest to x, never inside a character.
    qsizetype ColumnAt(qreal x);
    qreal Width();
    // Paints it from `origin`, what lies left of the painter's x = 0 or
    // right of `right` (from the line's start) left out, the units
    // [selectFrom, selectTo) selected.
    void Draw(QPainter& painter, QPointF origin, qreal right, qsizetype selectFrom,
              qsizetype selectTo, const QPalette& palette);

private:
    struct Stretch {
        qsizetype start = 0;
        qreal x = 0;
        // Its width as laid out, times this, is its width on the line.
        qreal scale = 1;
        std::unique_ptr<QTextLayout> layout;
    };
    qsizetype Count() const { return static_cast<qsizetype>(stretches_.size()); }
    // The stretch, laid out.
    Stretch& At(qsizetype index);
    // The stretch that holds the column, or the place x.
    qsizetype StretchOf(qsizetype column);
    qsizetype StretchAt(qreal x);
    // The width of a unit, from the first stretch.
    qreal UnitWidth();

    qsizetype length_;
    Source text_;
    QFont font_;
    std::vector<Stretch> stretches_;
};

}  // namespace tallywick::ui
