#pragma once

// How far a text's letter counts are from what a language would give: the
// chi-squared statistic, and the closest of the known languages.

#include <cstdint>
#include <optional>

#include "analysis/language_profiles.h"
#include "analysis/letter_counts.h"

namespace tallywick {

// Below this many letters the statistic says more about chance than about
// the language.
inline constexpr std::int64_t kLettersToCompare = 100;

// Pearson's chi-squared of the 26 letter counts against the counts the
// shares expect for the same letter total: the sum over the letters of
// (count - expected)^2 / expected. A letter the shares do not expect adds
// nothing when absent and makes the statistic infinite when present. 0 for
// a text without letters.
double ChiSquared(const LetterCounts64& counts, const LetterShares& expected);

struct LanguageMatch {
    const LanguageProfile* language;
    double chiSquared;
};

// The language whose profile gives the smallest statistic; none for a text
// of fewer than kLettersToCompare letters.
std::optional<LanguageMatch> ClosestLanguage(const LetterCounts64& counts);

}  // namespace tallywick
