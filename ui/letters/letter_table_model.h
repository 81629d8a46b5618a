#pragma once

#include <optional>

#include "counting/alphabet_counts.h"
#include "languages/language_profiles.h"
#include "ui/letters/frequency_table_model.h"

namespace tallywick::ui {

// The letters with their counts and shares, and the share a reference
// language expects where one is chosen: A-Z, then every other letter the
// text or the reference's alphabet has, in code point order.
class LetterTableModel final : public FrequencyTableModel {
    Q_OBJECT

public:
    static constexpr Column Letter = Counted;
    static constexpr Column Expected = ReferenceShare;

    using FrequencyTableModel::FrequencyTableModel;

    // Null reference for none: the Expected column goes.
    void Show(const AlphabetCounts& counts, const LanguageProfile* reference, LetterMode mode);

    const AlphabetCounts& Counts() const { return counts_; }
    const LanguageProfile* Reference() const { return reference_; }
    LetterMode Mode() const { return mode_; }

    QString LetterText(int row) const { return RowAt(row).counted; }
    // The table share of the letter of a row, in percent.
    double ShareOf(int row) const { return RowAt(row).share; }
    // What the reference expects of it; none without a reference.
    std::optional<double> ExpectedOf(int row) const { return RowAt(row).reference; }

private:
    QVariant ToolTip(const Row& row, Column column) const override;

    AlphabetCounts counts_;
    const LanguageProfile* reference_ = nullptr;
    LetterMode mode_ = LetterMode::AToZ;
};

}  // namespace tallywick::ui
