#include "ui/letter_table_model.h"

#include "analysis/letter_tally.h"
#include "analysis/number_text.h"

namespace tallywick::ui {

namespace {

int LetterOfRow(int row) { return row + 1; }

QString Percent(double share) { return QString::fromStdString(FixedText(share, 2)); }

QString ExactPercent(double share) {
    return QString::fromStdString(RoundTripText(share)) + QLatin1Char('%');
}

}  // namespace

void LetterTableModel::SetCounts(const LetterCounts64& counts) {
    beginResetModel();
    counts_ = counts;
    endResetModel();
}

void LetterTableModel::SetReference(const LanguageProfile* reference) {
    beginResetModel();
    reference_ = reference;
    endResetModel();
}

double LetterTableModel::ShareOf(int letter) const {
    return TableShare(counts_[letter], LetterTotal(counts_));
}

int LetterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLetterCount;
}

int LetterTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return reference_ == nullptr ? Expected : Expected + 1;
}

QVariant LetterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int letter = LetterOfRow(index.row());
    const auto column = static_cast<Column>(index.column());
    const bool isShare = column == Share || column == Expected;
    const double share = column == Share      ? ShareOf(letter)
                         : column == Expected ? reference_->shares[letter]
                                              : 0.0;
    switch (role) {
        case Qt::DisplayRole:
            if (column == Letter) {
                return QString(QChar(u'A' + letter - 1));
            }
            return column == Count ? QString::fromStdString(DigitsText(counts_[letter]))
                                   : Percent(share);
        case Qt::ToolTipRole:
            return isShare ? ExactPercent(share) : QVariant();
        case Qt::TextAlignmentRole:
            return ((column == Letter ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter)
                .toInt();
        case kSortRole:
            if (column == Letter) {
                return letter;
            }
            return column == Count ? QVariant::fromValue<qint64>(counts_[letter]) : share;
        default:
            return {};
    }
}

QVariant LetterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto column = static_cast<Column>(section);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Letter:
                    return QStringLiteral("Letter");
                case Count:
                    return QStringLiteral("Count");
                case Share:
                    return QStringLiteral("Share %");
                case Expected:
                    return QString::fromUtf8(reference_->name) + QStringLiteral(" %");
            }
            break;
        case Qt::ToolTipRole:
            switch (column) {
                case Letter:
                    return QStringLiteral("Sort A to Z, or Z to A");
                case Count:
                    return QStringLiteral("Sort by count, the most frequent first");
                case Share:
                    return QStringLiteral("Percent of all letters A to Z");
                case Expected:
                    return QStringLiteral("Percent that %1 prose gives each letter")
                        .arg(QString::fromUtf8(reference_->name));
            }
            break;
        case Qt::InitialSortOrderRole:
            // Frequencies are read from the most frequent down.
            return column == Letter ? Qt::AscendingOrder : Qt::DescendingOrder;
        default:
            break;
    }
    return {};
}

}  // namespace tallywick::ui
