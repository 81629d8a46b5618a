#pragma once

// What letter counts tell someone breaking a cipher: whether the text reads
// as a known language at all, how far its letters are from random (the index
// of coincidence), and the Caesar shift that turns it into a language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "counting/alphabet_counts.h"
#include "counting/letter_pairs.h"
#include "languages/language_comparison.h"
#include "languages/language_profiles.h"
#include "languages/language_verdict.h"

namespace tallywick {

// Sum of n(n-1) over the letters as counted, divided by N(N-1): the chance
// that two letters drawn from the text are the same letter. 0 below two
// letters.
double IndexOfCoincidence(const AlphabetCounts& counts);

// The index a language's prose gives, the sum of the squares of its shares.
double ExpectedIndexOfCoincidence(const AlphabetShares& shares);

struct LanguageIndex {
    double value;
    // Where a published value comes from; empty where it is computed from
    // the language's profile, as for every language but English.
    std::string_view source;
};

// English's published index, wherever its letters are A-Z alone (it has no
// others); every other language's computed from its profile counted the
// given way.
LanguageIndex LanguageIndexOfCoincidence(const LanguageProfile& language, LetterMode mode);

// The index of random letters over an alphabet of that many letters.
inline double RandomIndexOfCoincidence(int alphabetSize) { return 1.0 / alphabetSize; }

struct CaesarShift {
    // Each letter of the text is its plain letter moved this many places on
    // (1..25): with 7, A was written H.
    int shift;
    // The verdict on the text shifted back: the language named, two too
    // close to tell apart, or too few letters to name one.
    LanguageVerdict plain;
};

// Caesar shifts are looked for from this many letters on.
inline constexpr std::int64_t kLettersForCaesar = 40;

// Below this many letters, a text's pairs weigh in on its shift; from it
// on, its letters alone settle it, so a long text's pairs need not be
// counted.
inline constexpr std::int64_t kLettersForPairs = 1000;

// The shift of A-Z, 1 to 25, under which the text is likeliest a language,
// by a clear lead over every other shift, the text as it stands included,
// and plausibly is it; none for fewer than kLettersForCaesar letters.
// Pairs, where given, weigh in on the shift as English pairs
// (english_pairs.h); the language is the verdict's on the text shifted
// back.
std::optional<CaesarShift> FindCaesarShift(const LetterCounts64& counts, const PairCounts* pairs);

// The text with each letter A-Z moved `shift` places back, case kept;
// every other character, accented letters too, as it is.
std::u16string ShiftedBack(std::u16string_view text, int shift);

}  // namespace tallywick
