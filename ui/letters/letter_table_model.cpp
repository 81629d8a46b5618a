#include "ui/letters/letter_table_model.h"

#include <algorithm>
#include <vector>

#include "counting/letter_tally.h"
#include "report/number_text.h"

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

FrequencyTableModel::Header HeaderFor(const LanguageProfile* reference, LetterMode mode) {
    FrequencyTableModel::Header header{.counted = QStringLiteral("Letter"),
                                       .shareToolTip = WhatTheSharesAreOf(mode)};
    if (reference != nullptr) {
        const QString name = QString::fromUtf8(reference->name);
        header.reference = name + QStringLiteral(" %");
        header.referenceToolTip =
            QStringLiteral("Percent that %1 prose gives each letter").arg(name);
    }
    return header;
}

// A-Z, then the other letters of the text and of the reference.
std::vector<char32_t> LettersOf(const AlphabetCounts& counts, const LanguageProfile* reference,
                                LetterMode mode) {
    std::vector<char32_t> letters;
    for (int index = 1; index <= kLetterCount; ++index) {
        letters.push_back(static_cast<char32_t>(LetterOfIndex(index)));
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
    letters.insert(letters.end(), others.begin(), others.end());
    return letters;
}

}  // namespace

void LetterTableModel::Show(const AlphabetCounts& counts, const LanguageProfile* reference,
                            LetterMode mode) {
    counts_ = counts;
    reference_ = reference;
    mode_ = mode;
    // One sum for every share: summed cell by cell, a sort took time growing
    // with the square of the letters, seconds for a Chinese text.
    const std::int64_t total = counts.LetterTotal();
    const AlphabetShares* expected =
        reference != nullptr ? &reference->Shares(mode, counts.letterCase) : nullptr;
    std::vector<Row> rows;
    for (const char32_t letter : LettersOf(counts, reference, mode)) {
        const std::int64_t count = counts.CountOf(letter);
        std::optional<double> expectedShare;
        if (expected != nullptr) {
            const auto found = expected->find(letter);
            expectedShare = found != expected->end() ? found->second : 0.0;
        }
        rows.push_back(
            {QString::fromUcs4(&letter, 1), count, TableShare(count, total), expectedShare});
    }
    SetRows(std::move(rows), HeaderFor(reference, mode));
}

QVariant LetterTableModel::ToolTip(const Row& row, Column column) const {
    switch (column) {
        case Share:
            return ExactPercent(row.share);
        case Expected:
            return ExactPercent(row.reference.value_or(0.0));
        default:
            return {};
    }
}

}  // namespace tallywick::ui
