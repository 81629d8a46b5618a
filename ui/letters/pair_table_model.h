#pragma once

#include <cstdint>

#include "counting/letter_pairs.h"
#include "ui/letters/frequency_table_model.h"

namespace tallywick::ui {

// The letter pairs, or the letter triples, that occur in a text, with their
// counts and their shares of all pairs or triples; pairs also with the share
// published for English, where it is listed. Rows come in alphabetical
// order.
class PairTableModel final : public FrequencyTableModel {
    Q_OBJECT

public:
    enum class Kind { Pairs, Triples };

    PairTableModel(Kind kind, QObject* parent);

    void Show(const PairsAndTriples& counted);

    std::int64_t Total() const { return total_; }

private:
    QVariant ToolTip(const Row& row, Column column) const override;

    Kind kind_;
    std::int64_t total_ = 0;
};

}  // namespace tallywick::ui
