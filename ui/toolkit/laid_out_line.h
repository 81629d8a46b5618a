#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace tallywick::ui {

// One line of the text box laid out in the box's font, for painting it and
// for finding a column's place and the column at a place. A long line is
// read and laid out a stretch at a time, as far as asked, so that its start
// costs no more than a short line.
class LaidOutLine {
public:
    // Its units [from, to).
    using Source = std::function<QString(qsizetype from, qsizetype to)>;

    LaidOutLine(qsizetype length, Source text, const QFont& font);

    qsizetype Length() const { return length_; }
    qreal XOf(qsizetype column);
    // The column nearest to x, never inside a character.
    qsizetype ColumnAt(qreal x);
    // Its width: measured for a line of one stretch, else estimated from
    // its length, which keeps a long line cheap.
    qreal Width();
    // Paints it from `origin`, what lies left of the painter's x = 0 or
    // right of `right` (from the line's start) left out, the units
    // [selectFrom, selectTo) selected.
    void Draw(QPainter& painter, QPointF origin, qreal right, qsizetype selectFrom,
              qsizetype selectTo, const QPalette& palette);

private:
    struct Stretch {
        qsizetype start;
        qreal x;
        std::unique_ptr<QTextLayout> layout;
    };
    // Lays out stretches until `done` says it has enough.
    template <typename Enough>
    void LayOutUntil(Enough done);
    bool AllLaidOut() const;

    qsizetype length_;
    Source text_;
    QFont font_;
    std::vector<Stretch> stretches_;
};

}  // namespace tallywick::ui
