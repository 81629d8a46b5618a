#pragma once

// How far a text's letter counts are from what a language would give: the
// chi-squared statistic that the view shows, and the likelihood of the
// letters under each language that the verdict weighs.

#include <cstdint>
#include <optional>
#include <vector>

#include "counting/alphabet_counts.h"
#include "languages/language_profiles.h"

namespace tallywick {

// Below this many letters the statistic says more about chance than about
// the language.
inline constexpr std::int64_t kLettersToCompare = 100;

// A letter the published tables round to 0, or do not list for a language,
// is rare there, not impossible: it is expected at this share, half the
// tables' last place. At 0 a single such letter in a text, a foreign name
// say, would make the statistic infinite.
inline constexpr double kLeastPercent = 0.0025;

// Pearson's chi-squared of the letter counts against the counts the shares
// expect for the same letter total: the sum over A-Z, every other letter
// counted and every other letter expected of (count - expected)^2 /
// expected. 0 for a text without letters.
double ChiSquared(const AlphabetCounts& counts, const AlphabetShares& expected);

// The natural log of the chance of the text's letters, each drawn on its
// own from the shares mixed with a little of equal shares for every letter
// that any reference language writes, so that one letter a language
// rarely writes (a z of a technical word, a foreign name's ñ) costs it a
// little, not the verdict.
double LogLikelihood(const AlphabetCounts& counts, const AlphabetShares& shares, LetterMode mode);

// The likelihood-ratio statistic G of the counts against the same smoothed
// shares: 2 x the sum of n ln(n / expected). Near the number of letters of
// the alphabet for a text of the language, near 2 x its letters x the
// divergence for any other.
double Deviance(const AlphabetCounts& counts, const AlphabetShares& shares, LetterMode mode);

struct LanguageMatch {
    const LanguageProfile* language;
    double chiSquared;
};

struct RankedLanguage {
    const LanguageProfile* language;
    double logLikelihood;
};

// Every language whose alphabet holds at least half of the text's letters,
// likeliest first; none for a text of another script.
std::vector<RankedLanguage> RankLanguages(const AlphabetCounts& counts, LetterMode mode);

}  // namespace tallywick
