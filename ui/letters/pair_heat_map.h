#pragma once

#include <QWidget>
#include <optional>

#include "counting/letter_pairs.h"

namespace tallywick::ui {

// Every letter pair at a glance: a 26 by 26 grid, the first letter of a pair
// down the left and the second across the top, each cell the darker the
// commoner its pair. Counts are shaded on a logarithmic scale, so that a
// pair seen once stands out from one never seen beside pairs seen thousands
// of times. Cells stay square and centred at any size, the labels growing
// and shrinking with them; where a cell is too small for a legible letter,
// every other letter is labelled, in a band wider than a cell. Hovering over a cell gives its pair's count and
// share.
class PairHeatMap final : public QWidget {
    Q_OBJECT

public:
    explicit PairHeatMap(QWidget& parent);

    void SetCounts(const PairCounts& counts);

    // The pair (an index as in PairCounts) whose cell holds the point, if any.
    std::optional<int> PairAt(const QPoint& point) const;
    // Where the pair's cell is, in the map's own coordinates.
    QRect CellOf(int pair) const;
    // "TH: 123 (3.45%)", the share being of all pairs.
    QString PairToolTip(int pair) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the grid and its labels go at the map's size.
    struct Layout {
        int cell;
        // The first cell's top left corner; the labels take a band this
        // deep above it and to its left.
        QPoint origin;
        int band;
        QFont lettering;
        // 1 for a label on every row and column, 2 for every other.
        int labelEvery;
    };
    Layout LayOut() const;
    void PaintLabels(QPainter& painter, const Layout& layout) const;
    QColor Colour(QPalette::ColorRole role) const;

    PairCounts counts_{};
    std::int64_t total_ = 0;
    std::int64_t most_ = 0;
};

}  // namespace tallywick::ui
