#include "ui/letters/pair_table_model.h"

#include <vector>

#include "counting/letter_tally.h"
#include "languages/published_pairs.h"

namespace tallywick::ui {

namespace {

FrequencyTableModel::Header HeaderFor(PairTableModel::Kind kind) {
    if (kind == PairTableModel::Kind::Triples) {
        // Triples have no published reference.
        return {.counted = QStringLiteral("Triple"),
                .shareToolTip = QStringLiteral("Percent of all letter triples within words")};
    }
    return {.counted = QStringLiteral("Pair"),
            .shareToolTip = QStringLiteral("Percent of all letter pairs within words"),
            .reference = QStringLiteral("English %"),
            .referenceToolTip = QStringLiteral(
                "Percent of all letter pairs within words in English, for the commonest pairs")};
}

}  // namespace

PairTableModel::PairTableModel(Kind kind, QObject* parent)
    : FrequencyTableModel(parent), kind_(kind) {}

void PairTableModel::Show(const PairsAndTriples& counted) {
    std::vector<Row> rows;
    total_ = 0;
    const auto add = [this, &rows](const auto& counts, auto name) {
        for (std::size_t index = 0; index < counts.size(); ++index) {
            if (counts[index] != 0) {
                const std::string text = name(static_cast<int>(index));
                rows.push_back({QString::fromStdString(text), counts[index], 0.0,
                                kind_ == Kind::Pairs ? EnglishPairShare(text) : std::nullopt});
                total_ += counts[index];
            }
        }
    };
    if (kind_ == Kind::Pairs) {
        add(counted.pairs, PairName);
    } else {
        add(counted.triples, TripleName);
    }
    for (Row& row : rows) {
        row.share = TableShare(row.count, total_);
    }
    SetRows(std::move(rows), HeaderFor(kind_));
}

QVariant PairTableModel::ToolTip(const Row& row, Column column) const {
    if (column == ReferenceShare && !row.reference) {
        return QStringLiteral("Not in the published table");
    }
    return {};
}

}  // namespace tallywick::ui
