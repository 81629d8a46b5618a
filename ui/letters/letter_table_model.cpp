#include "ui/letters/letter_table_model.h"

#include <algorithm>

#include "analysis/language_comparison.h"
#include "analysis/letter_tally.h"
#include "analysis/number_text.h"
#include "ui/number_strings.h"

namespace tallywick::ui {

namespace {

QString ExactPercent(double share) {
    return QString::fromStdString(RoundTripText(share)) + QLatin1Char('%');
}

QString WhatTheSharesAreOf(LetterMode mode) {
    switch (mode) {
        case LetterMode::AllLetters:
            return QStringLiteral("Percent of all letters");
        case LetterMode::AccentsFolded:
            return QStringLiteral("Percent of all letters, accents folded into A to Z");
        case LetterMode::AToZ:
            break;
    }
    return QStringLiteral("Percent of all letters A to Z");
}

}  // namespace

void LetterTableModel::Show(const AlphabetCounts& counts, const LanguageProfile* reference,
                            LetterMode mode) {
    beginResetModel();
    counts_ = counts;
    reference_ = reference;
    mode_ = mode;
    letters_.clear();
    for (int index = 1; index <= kLetterCount; ++index) {
        letters_.push_back(static_cast<char32_t>(LetterOfIndex(index)));
    }
    std::vector<char32_t> others;
    for (const OtherLetter& other : counts.others) {
        others.push_back(other.letter);
    }
    if (reference != nullptr) {
        for (const auto& [letter, share] : reference->Shares(mode, counts.letterCase)) {
            if (LetterIndex(letter) == kMiscIndex) {
                others.push_back(letter);
            }
        }
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    letters_.insert(letters_.end(), others.begin(), others.end());
    endResetModel();
}

QString LetterTableModel::LetterText(int row) const {
    const char32_t letter = letters_[static_cast<std::size_t>(row)];
    return QString::fromUcs4(&letter, 1);
}

double LetterTableModel::ShareOf(int row) const {
    return TableShare(counts_.CountOf(letters_[static_cast<std::size_t>(row)]),
                      counts_.LetterTotal());
}

std::optional<double> LetterTableModel::ExpectedOf(int row) const {
    if (reference_ == nullptr) {
        return std::nullopt;
    }
    const AlphabetShares& shares = reference_->Shares(mode_, counts_.letterCase);
    const auto found = shares.find(letters_[static_cast<std::size_t>(row)]);
    return found != shares.end() ? found->second : 0.0;
}

int LetterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(letters_.size());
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
    const int row = index.row();
    const auto column = static_cast<Column>(index.column());
    const bool isShare = column == Share || column == Expected;
    const double share = column == Share      ? ShareOf(row)
                         : column == Expected ? ExpectedOf(row).value_or(0.0)
                                              : 0.0;
    const std::int64_t count = counts_.CountOf(letters_[static_cast<std::size_t>(row)]);
    switch (role) {
        case Qt::DisplayRole:
            if (column == Letter) {
                return LetterText(row);
            }
            return column == Count ? DigitsOf(count) : TwoDecimals(share);
        case Qt::ToolTipRole:
            return isShare ? ExactPercent(share) : QVariant();
        case Qt::TextAlignmentRole:
            return ((column == Letter ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter)
                .toInt();
        case kSortRole:
            if (column == Letter) {
                return row;
            }
            return column == Count ? QVariant::fromValue<qint64>(count) : share;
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
                    return WhatTheSharesAreOf(mode_);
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
