#include "languages/cipher_kind.h"

#include <algorithm>
#include <limits>

#include "counting/letter_tally.h"
#include "languages/transposition_clue.h"

namespace tallywick {

namespace {

// A text whose index is above this has one alphabet: below every
// reference language's prose (0.064 and up), above that of two alphabets
// in turn (about 0.057 for the highest, Italian, mixed with random letters).
constexpr double kOneAlphabetOfText = 0.06;

// A key is claimed for columns of this many letters at least: below, the
// likeliest shift of each column makes random letters pass for a language.
constexpr std::size_t kLettersPerKeyColumn = 30;

// A longer period is taken over a shorter one only where its letters
// deciphered are likelier by more than this for each letter (natural logs):
// a multiple of the period deciphers alike, a divisor of it leaves whole
// columns undeciphered, which their pairs show at once. Chosen over the
// corpus of Vigenère ciphertexts (tests/languages/cipher_corpus_test.cpp).
constexpr double kLikelierPerLetter = 0.02;

// The shortest period whose columns look like one alphabet each, whose key
// deciphers them into a language, and than which no other period deciphers
// them clearly likelier.
std::optional<PeriodicKey> ChooseKey(const LetterSequence& sequence,
                                     const std::vector<PeriodIndex>& periods) {
    // The periods are compared by their keys of the columns' letters alone;
    // the pairs then settle the key of the one chosen, as they cost more.
    std::vector<PeriodicKey> keys;
    for (const PeriodIndex& period : periods) {
        if (LooksLikeOneAlphabet(period.meanIndex) &&
            sequence.size() / static_cast<std::size_t>(period.period) >= kLettersPerKeyColumn) {
            if (std::optional<PeriodicKey> key = FindPeriodicKey(sequence, period.period, false)) {
                keys.push_back(std::move(*key));
            }
        }
    }
    double likeliest = -std::numeric_limits<double>::infinity();
    for (const PeriodicKey& key : keys) {
        likeliest = std::max(likeliest, key.logLikelihood);
    }
    const double slack = kLikelierPerLetter * static_cast<double>(sequence.size());
    for (const PeriodicKey& key : keys) {
        if (key.logLikelihood >= likeliest - slack) {
            return FindPeriodicKey(sequence, key.columns);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view CipherKindName(CipherKind kind) {
    constexpr std::string_view kNames[] = {"tooShort", "plain",           "transposition",
                                           "caesar",   "substitution",    "vigenere",
                                           "beaufort", "variantBeaufort", "periodic"};
    return kNames[static_cast<int>(kind)];
}

CipherReading ReadCipher(const LetterCounts64& letters, const PairCounts* pairs,
                         const LetterSequence& words) {
    CipherReading reading;
    const AlphabetCounts counts{letters, {}};
    const std::int64_t total = counts.LetterTotal();
    reading.verdict = JudgeLanguage(counts, LetterMode::AToZ);
    reading.caesar = FindCaesarShift(letters, pairs);
    if (reading.caesar) {
        reading.kind = CipherKind::Caesar;
        return reading;
    }
    if (total < kLettersForKind) {
        return reading;
    }
    if (reading.verdict.verdict == Verdict::Named || reading.verdict.verdict == Verdict::TooClose) {
        const bool english = reading.verdict.closest->language == &LanguageProfiles().front();
        reading.kind = english && pairs != nullptr && reading.verdict.verdict == Verdict::Named &&
                               LooksTransposed(*pairs, total)
                           ? CipherKind::Transposition
                           : CipherKind::Plain;
        return reading;
    }
    const LetterSequence sequence = LettersOf(words);
    reading.periods = PeriodIndexes(sequence);
    reading.key = ChooseKey(sequence, reading.periods);
    if (!reading.key) {
        reading.kind = IndexOfCoincidence(counts) >= kOneAlphabetOfText ? CipherKind::Substitution
                                                                        : CipherKind::Periodic;
    } else {
        constexpr CipherKind kOfForm[] = {CipherKind::Vigenere, CipherKind::Beaufort,
                                          CipherKind::VariantBeaufort};
        reading.kind = kOfForm[static_cast<int>(reading.key->form)];
    }
    return reading;
}

CipherReading ReadCipherOfText(std::u16string_view text) {
    PairTally pairs;
    for (const char16_t unit : text) {
        pairs.Add(unit);
    }
    const PairCounts pairCounts = pairs.Counts();
    return ReadCipher(Widened(TallyLetters(text, [](std::int32_t) {})), &pairCounts,
                      SequenceOf(text));
}

std::optional<TextKey> FoundKey(const CipherReading& reading) {
    if (reading.caesar) {
        return TextKey{{static_cast<std::uint8_t>(reading.caesar->shift)}, KeyForm::Vigenere};
    }
    if (reading.key) {
        return TextKey{reading.key->letters, reading.key->form};
    }
    return std::nullopt;
}

}  // namespace tallywick
