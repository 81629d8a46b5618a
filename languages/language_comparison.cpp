#include "languages/language_comparison.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "counting/letter_tally.h"

namespace tallywick {

namespace {

// The weight of equal shares in the smoothed ones. Chosen over a corpus of
// ordinary and technical prose in every reference language
// (tests/analysis/language_corpus).
constexpr double kEqualWeight = 0.05;

// How many letters the smoothing shares equally among: A-Z, or counting
// every letter, all that any reference language writes.
double EqualShareOf(LetterMode mode) {
    static const double everyLetter = [] {
        std::set<char32_t> letters;
        for (const LanguageProfile& language : LanguageProfiles()) {
            for (const auto& entry : language.Shares(LetterMode::AllLetters)) {
                letters.insert(entry.first);
            }
        }
        return 1.0 / static_cast<double>(letters.size());
    }();
    return mode == LetterMode::AllLetters ? everyLetter : 1.0 / kLetterCount;
}

// Sum of n ln(n / N): the log-likelihood of the text's own shares.
double SumOfOwnLogShares(const AlphabetCounts& counts) {
    const auto letters = static_cast<double>(counts.LetterTotal());
    double sum = 0;
    const auto add = [&](std::int64_t count) {
        if (count > 0) {
            sum += static_cast<double>(count) * std::log(static_cast<double>(count) / letters);
        }
    };
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        add(counts.basic[letter]);
    }
    for (const OtherLetter& other : counts.others) {
        add(other.count);
    }
    return sum;
}

// How many of the text's letters the alphabet lists.
std::int64_t LettersOfAlphabet(const AlphabetCounts& counts, const AlphabetShares& alphabet) {
    std::int64_t letters = LetterTotal(counts.basic);
    for (const OtherLetter& other : counts.others) {
        letters += alphabet.contains(other.letter) ? other.count : 0;
    }
    return letters;
}

}  // namespace

double ChiSquared(const AlphabetCounts& counts, const AlphabetShares& expected) {
    const auto letterTotal = static_cast<double>(counts.LetterTotal());
    // A-Z in order first, as a text counted A-Z alone has no other letters.
    std::set<char32_t> others;
    for (const OtherLetter& other : counts.others) {
        others.insert(other.letter);
    }
    for (const auto& entry : expected) {
        if (LetterIndex(entry.first) == kMiscIndex) {
            others.insert(entry.first);
        }
    }
    double sum = 0;
    const auto add = [&](char32_t letter) {
        const auto found = expected.find(letter);
        const double share = found != expected.end() ? found->second : kLeastPercent;
        const auto observed = static_cast<double>(counts.CountOf(letter));
        const double wanted = letterTotal * share / 100.0;
        if (wanted > 0) {
            const double difference = observed - wanted;
            sum += difference * difference / wanted;
        }
    };
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        add(static_cast<char32_t>(LetterOfIndex(letter)));
    }
    for (const char32_t letter : others) {
        add(letter);
    }
    return sum;
}

double LogLikelihood(const AlphabetCounts& counts, const AlphabetShares& shares, LetterMode mode) {
    const double equal = kEqualWeight * EqualShareOf(mode);
    const auto smoothed = [&](char32_t letter) {
        const auto found = shares.find(letter);
        const double share = found != shares.end() ? found->second / 100.0 : 0.0;
        return (1 - kEqualWeight) * share + equal;
    };
    double sum = 0;
    const auto add = [&](char32_t letter, std::int64_t count) {
        if (count > 0) {
            sum += static_cast<double>(count) * std::log(smoothed(letter));
        }
    };
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        add(static_cast<char32_t>(LetterOfIndex(letter)), counts.basic[letter]);
    }
    for (const OtherLetter& other : counts.others) {
        add(other.letter, other.count);
    }
    return sum;
}

double Deviance(const AlphabetCounts& counts, const AlphabetShares& shares, LetterMode mode) {
    return 2 * (SumOfOwnLogShares(counts) - LogLikelihood(counts, shares, mode));
}

std::vector<RankedLanguage> RankLanguages(const AlphabetCounts& counts, LetterMode mode) {
    std::vector<RankedLanguage> ranked;
    const std::int64_t letterTotal = counts.LetterTotal();
    for (const LanguageProfile& language : LanguageProfiles()) {
        const AlphabetShares& shares = language.Shares(mode, counts.letterCase);
        if (2 * LettersOfAlphabet(counts, shares) >= letterTotal) {
            ranked.push_back({&language, LogLikelihood(counts, shares, mode)});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedLanguage& a, const RankedLanguage& b) {
                         return a.logLikelihood > b.logLikelihood;
                     });
    return ranked;
}

}  // namespace tallywick
