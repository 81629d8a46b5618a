#include "languages/period_search.h"

#include <algorithm>
#include <limits>

#include "counting/letter_counts.h"
#include "languages/cipher_clues.h"
#include "languages/language_profiles.h"

namespace tallywick {

namespace {

// Columns of one alphabet each lie above this mean index, random letters'
// columns below it: chosen over Vigenère ciphertexts of English, French,
// German and Spanish prose cut to 20 to 100 letters per key letter, with
// keys of 3 to 12 letters, and random letters
// (tests/languages/cipher_corpus_test.cpp). Every reference language's
// prose gives 0.064 (English's published 0.0667, Friedman) to 0.08, random
// letters 0.0385; two alphabets mixed about half-way, so that a divisor of
// the period may pass, to be told by its key.
constexpr double kOneAlphabetIndex = 0.05;

}  // namespace

double MeanColumnIndex(const LetterSequence& letters, int period) {
    std::vector<std::array<std::int64_t, kLetterCount>> columns(static_cast<std::size_t>(period));
    for (std::size_t at = 0; at < letters.size(); ++at) {
        ++columns[at % static_cast<std::size_t>(period)][letters[at]];
    }
    double sum = 0;
    for (const auto& column : columns) {
        AlphabetCounts counts;
        for (int letter = 1; letter <= kLetterCount; ++letter) {
            counts.basic[letter] = column[static_cast<std::size_t>(letter - 1)];
        }
        sum += IndexOfCoincidence(counts);
    }
    return sum / period;
}

std::vector<PeriodIndex> PeriodIndexes(const LetterSequence& letters) {
    std::vector<PeriodIndex> indexes;
    for (int period = 2; period <= kLongestPeriod &&
                         letters.size() / static_cast<std::size_t>(period) >= kLettersPerColumn;
         ++period) {
        indexes.push_back({period, MeanColumnIndex(letters, period)});
    }
    return indexes;
}

bool LooksLikeOneAlphabet(double meanIndex) { return meanIndex >= kOneAlphabetIndex; }

double FriedmanEstimate(const LetterSequence& letters) {
    const auto n = static_cast<double>(letters.size());
    if (n < 2) {
        return 0;
    }
    const double text = MeanColumnIndex(letters, 1);
    const double plain =
        LanguageIndexOfCoincidence(LanguageProfiles().front(), LetterMode::AToZ).value;
    const double random = RandomIndexOfCoincidence(kLetterCount);
    // The index of a text of n letters with L alphabets in turn is
    // (n - L) / (L (n - 1)) x plain + (L - 1) n / (L (n - 1)) x random;
    // solved for L.
    const double divisor = (n - 1) * text - n * random + plain;
    return divisor > 0 ? n * (plain - random) / divisor : std::numeric_limits<double>::infinity();
}

RepeatDistances ExamineRepeats(const LetterSequence& letters) {
    constexpr int kTriples = kLetterCount * kLetterCount * kLetterCount;
    std::vector<std::int64_t> last(kTriples, -1);
    RepeatDistances repeats;
    for (std::size_t at = 2; at < letters.size(); ++at) {
        const int triple =
            (letters[at - 2] * kLetterCount + letters[at - 1]) * kLetterCount + letters[at];
        const auto start = static_cast<std::int64_t>(at - 2);
        if (last[static_cast<std::size_t>(triple)] >= 0) {
            const std::int64_t distance = start - last[static_cast<std::size_t>(triple)];
            repeats.distances.push_back(distance);
            for (int period = 2; period <= kLongestPeriod; ++period) {
                repeats.divided[static_cast<std::size_t>(period)] += distance % period == 0;
            }
        }
        last[static_cast<std::size_t>(triple)] = start;
    }
    return repeats;
}

std::vector<int> RepeatDistances::LeadingPeriods(std::size_t most) const {
    std::vector<int> periods;
    for (int period = 2; period <= kLongestPeriod; ++period) {
        if (divided[static_cast<std::size_t>(period)] > 0) {
            periods.push_back(period);
        }
    }
    std::stable_sort(periods.begin(), periods.end(), [this](int a, int b) {
        return divided[static_cast<std::size_t>(a)] * a > divided[static_cast<std::size_t>(b)] * b;
    });
    periods.resize(std::min(most, periods.size()));
    return periods;
}

}  // namespace tallywick
