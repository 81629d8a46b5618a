#include "languages/cipher_clues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "languages/english_pairs.h"
#include "languages/periodic_key.h"

namespace tallywick {

namespace {

// A shift is claimed when, under it, the text is likelier a language than
// under any other shift by kLeadOverShifts, and likelier than random
// letters by kLeadOverRandom (natural logs of the ratio of the chances),
// its pairs weighed too where they are given. Chosen over Caesar
// ciphertexts of 40 to 300 letters cut from a corpus of prose in every
// reference language, and random letters of the same lengths
// (tests/analysis/language_corpus): no random text and no plain one
// reaches both, the likeliest random text by 6.
constexpr double kLeadOverShifts = 4;
constexpr double kLeadOverRandom = 16;

constexpr double kEnglishIndex = 0.0667;
constexpr std::string_view kEnglishIndexSource =
    "W. F. Friedman, The Index of Coincidence and Its Applications in Cryptography, 1922, "
    "as given in the American Cryptogram Association's Classical Cryptography Course";

}  // namespace

double IndexOfCoincidence(const AlphabetCounts& counts) {
    const auto letters = static_cast<double>(counts.LetterTotal());
    if (letters < 2) {
        return 0;
    }
    double pairs = 0;
    const auto add = [&pairs](std::int64_t count) {
        pairs += static_cast<double>(count) * static_cast<double>(count - 1);
    };
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        add(counts.basic[letter]);
    }
    for (const OtherLetter& other : counts.others) {
        add(other.count);
    }
    return pairs / (letters * (letters - 1));
}

double ExpectedIndexOfCoincidence(const AlphabetShares& shares) {
    double sum = 0;
    for (const auto& [letter, percent] : shares) {
        sum += percent / 100 * (percent / 100);
    }
    return sum;
}

LanguageIndex LanguageIndexOfCoincidence(const LanguageProfile& language, LetterMode mode) {
    if (language.name == "English") {
        return {kEnglishIndex, kEnglishIndexSource};
    }
    return {ExpectedIndexOfCoincidence(language.Shares(mode)), {}};
}

std::optional<CaesarShift> FindCaesarShift(const LetterCounts64& counts, const PairCounts* pairs) {
    const AlphabetCounts text{counts, {}};
    const std::int64_t letters = text.LetterTotal();
    if (letters < kLettersForCaesar) {
        return std::nullopt;
    }
    const bool weighPairs = pairs != nullptr && letters < kLettersForPairs;
    // Under each shift, 0 the text as it stands: the likeliest language by
    // the letters, and how much likelier the pairs make it.
    std::array<RankedLanguage, kLetterCount> likeliest{};
    std::array<double, kLetterCount> pairGain{};
    std::array<AlphabetCounts, kLetterCount> shifted{};
    for (int shift = 0; shift < kLetterCount; ++shift) {
        shifted[shift] = text;
        for (int plain = 1; plain <= kLetterCount; ++plain) {
            shifted[shift].basic[plain] = counts[(plain - 1 + shift) % kLetterCount + 1];
        }
        likeliest[shift] = RankLanguages(shifted[shift], LetterMode::AToZ).front();
        pairGain[shift] = weighPairs ? EnglishPairGain(*pairs, shift) : 0;
    }
    // English's pairs tell natural text from shifted text in every reference
    // language: they weigh in on the shift, not on the language.
    const auto score = [&](int shift) { return likeliest[shift].logLikelihood + pairGain[shift]; };
    int shift = 0;
    for (int other = 1; other < kLetterCount; ++other) {
        shift = score(other) > score(shift) ? other : shift;
    }
    if (shift == 0) {
        return std::nullopt;
    }
    double runnerUp = -std::numeric_limits<double>::infinity();
    for (int other = 0; other < kLetterCount; ++other) {
        if (other != shift) {
            runnerUp = std::max(runnerUp, score(other));
        }
    }
    // Against random letters, pairs count only for: a language far from
    // English in its pairs (Czech) is still no random text.
    const double randomLetters = -static_cast<double>(letters) * std::log(double{kLetterCount});
    const double overRandom =
        likeliest[shift].logLikelihood + std::max(0.0, pairGain[shift]) - randomLetters;
    const AlphabetShares& shares = likeliest[shift].language->Shares(LetterMode::AToZ);
    if (score(shift) - runnerUp < kLeadOverShifts || overRandom < kLeadOverRandom ||
        !FitsLanguage(Deviance(shifted[shift], shares, LetterMode::AToZ), letters,
                      LetterMode::AToZ)) {
        return std::nullopt;
    }
    return CaesarShift{shift, JudgeLanguage(shifted[shift], LetterMode::AToZ)};
}

std::u16string ShiftedBack(std::u16string_view text, int shift) {
    return Deciphered(text, {static_cast<std::uint8_t>(shift)}, KeyForm::Vigenere);
}

}  // namespace tallywick
