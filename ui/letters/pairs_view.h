#pragma once

// The letter pairs and triples of the latest analysis, as people who break
// classical ciphers read them: the commonest pairs beside what English
// gives them, the commonest triples, and every pair in a heat map. The
// tables and the map share the room as the user drags their dividers.

#include <QWidget>

#include "counting/letter_pairs.h"

namespace tallywick::ui {

class PairHeatMap;
class PairTablePane;

class PairsView final : public QWidget {
    Q_OBJECT

public:
    explicit PairsView(QWidget* parent = nullptr);

    void ShowCounts(const PairsAndTriples& counted);

    // The tables as shown, for a spreadsheet: a header row, then one row per
    // pair or triple in the table's order, one value to a cell,
    // tab-separated.
    QString PairsText() const;
    QString TriplesText() const;

private:
    PairTablePane* pairs_;
    PairTablePane* triples_;
    PairHeatMap* heatMap_;
};

}  // namespace tallywick::ui
