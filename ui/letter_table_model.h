#pragma once

#include <QAbstractTableModel>

#include "analysis/language_profiles.h"
#include "analysis/letter_counts.h"

namespace tallywick::ui {

// The 26 letters with their counts and shares, and the share a reference
// language expects where one is chosen. A proxy sorts it by kSortRole, so
// that numbers sort as numbers.
class LetterTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Letter, Count, Share, Expected };
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void SetCounts(const LetterCounts64& counts);
    // Null for none: the Expected column goes.
    void SetReference(const LanguageProfile* reference);

    const LetterCounts64& Counts() const { return counts_; }
    const LanguageProfile* Reference() const { return reference_; }
    // The table share of letter 1..26, in percent.
    double ShareOf(int letter) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    LetterCounts64 counts_{};
    const LanguageProfile* reference_ = nullptr;
};

}  // namespace tallywick::ui
