#include "ui/letters/pair_table_model.h"

#include "analysis/letter_tally.h"
#include "analysis/published_pairs.h"
#include "ui/number_strings.h"

namespace tallywick::ui {

PairTableModel::PairTableModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {}

void PairTableModel::Show(const PairsAndTriples& counted) {
    beginResetModel();
    rows_.clear();
    total_ = 0;
    const auto add = [this](const auto& counts, auto name) {
        for (std::size_t index = 0; index < counts.size(); ++index) {
            if (counts[index] != 0) {
                const std::string text = name(static_cast<int>(index));
                rows_.push_back({QString::fromStdString(text), counts[index],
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
    endResetModel();
}

int PairTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PairTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Triples have no published reference.
    return kind_ == Kind::Pairs ? English + 1 : English;
}

QVariant PairTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<Column>(index.column());
    const double share = TableShare(row.count, total_);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Name:
                    return row.name;
                case Count:
                    return DigitsOf(row.count);
                case Share:
                    return TwoDecimals(share);
                case English:
                    return row.english ? TwoDecimals(*row.english) : QStringLiteral("\u2013");
            }
            break;
        case Qt::ToolTipRole:
            if (column == English && !row.english) {
                return QStringLiteral("Not in the published table");
            }
            break;
        case Qt::TextAlignmentRole:
            return ((column == Name ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter)
                .toInt();
        case kSortRole:
            switch (column) {
                case Name:
                    return index.row();
                case Count:
                    return QVariant::fromValue<qint64>(row.count);
                case Share:
                    return share;
                case English:
                    // Unlisted pairs are rarer in English than any listed one.
                    return row.english.value_or(-1.0);
            }
            break;
        default:
            break;
    }
    return {};
}

QVariant PairTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const bool pairs = kind_ == Kind::Pairs;
    const auto column = static_cast<Column>(section);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Name:
                    return pairs ? QStringLiteral("Pair") : QStringLiteral("Triple");
                case Count:
                    return QStringLiteral("Count");
                case Share:
                    return QStringLiteral("Share %");
                case English:
                    return QStringLiteral("English %");
            }
            break;
        case Qt::ToolTipRole:
            switch (column) {
                case Name:
                    return QStringLiteral("Sort A to Z, or Z to A");
                case Count:
                    return QStringLiteral("Sort by count, the most frequent first");
                case Share:
                    return pairs ? QStringLiteral("Percent of all letter pairs within words")
                                 : QStringLiteral("Percent of all letter triples within words");
                case English:
                    return QStringLiteral(
                        "Percent of all letter pairs within words in English, "
                        "for the commonest pairs");
            }
            break;
        case Qt::InitialSortOrderRole:
            // Frequencies are read from the most frequent down.
            return column == Name ? Qt::AscendingOrder : Qt::DescendingOrder;
        default:
            break;
    }
    return {};
}

}  // namespace tallywick::ui
