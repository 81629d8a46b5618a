#include "analysis/language_comparison.h"

#include <limits>

#include "analysis/letter_tally.h"

namespace tallywick {

double ChiSquared(const LetterCounts64& counts, const LetterShares& expected) {
    const auto letterTotal = static_cast<double>(LetterTotal(counts));
    double sum = 0;
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        const auto observed = static_cast<double>(counts[letter]);
        const double wanted = letterTotal * expected[letter] / 100.0;
        if (wanted > 0) {
            const double difference = observed - wanted;
            sum += difference * difference / wanted;
        } else if (observed > 0) {
            return std::numeric_limits<double>::infinity();
        }
    }
    return sum;
}

std::optional<LanguageMatch> ClosestLanguage(const LetterCounts64& counts) {
    if (LetterTotal(counts) < kLettersToCompare) {
        return std::nullopt;
    }
    std::optional<LanguageMatch> closest;
    for (const LanguageProfile& language : LanguageProfiles()) {
        const double statistic = ChiSquared(counts, language.shares);
        if (!closest || statistic < closest->chiSquared) {
            closest = LanguageMatch{&language, statistic};
        }
    }
    return closest;
}

}  // namespace tallywick
