#pragma once

// The key of a text written with several alphabets in turn, for a period:
// each column's shift found as a Caesar shift is, by the chi-squared of its
// letters against a language's, in each of the three classical forms:
// Vigenère (C = P + K), Beaufort (C = K - P) and variant Beaufort
// (C = P - K).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "counting/letter_sequence.h"
#include "languages/language_profiles.h"
#include "languages/language_verdict.h"

namespace tallywick {

enum class KeyForm { Vigenere, Beaufort, VariantBeaufort };

// "vigenere", "beaufort", "variantBeaufort".
std::string_view KeyFormName(KeyForm form);
// "Vigenère", "Beaufort", "variant Beaufort".
std::string_view KeyFormTitle(KeyForm form);

// The plain letter (0..25) that a cipher letter is under a key letter.
constexpr int PlainLetter(int cipher, int key, KeyForm form) {
    switch (form) {
        case KeyForm::Beaufort:
            return (key - cipher + 26) % 26;
        case KeyForm::VariantBeaufort:
            return (cipher + key) % 26;
        case KeyForm::Vigenere:
            break;
    }
    return (cipher - key + 26) % 26;
}

struct PeriodicKey {
    // Each letter 0..25, as many as the period.
    std::vector<std::uint8_t> letters;
    KeyForm form = KeyForm::Vigenere;
    // The language under which the columns' letters are likeliest, and the
    // natural log of the chance of the letters deciphered as its letters,
    // their pairs weighed as English pairs (english_pairs.h).
    const LanguageProfile* language = nullptr;
    double logLikelihood = 0;
    // The verdict on the letters deciphered.
    LanguageVerdict plain;

    // The columns the letters were dealt into: the period, or a multiple of
    // it where the key repeats.
    int columns = 0;

    int Period() const { return static_cast<int>(letters.size()); }
    // "LEMON".
    std::string Word() const;
};

// The key of `period` letters under which the columns' letters are
// likeliest as a language's, in the form and for the language under which
// they are likeliest; claimed only where the letters deciphered plausibly
// are that language. A key that repeats a shorter one is given as the
// shorter; none of one letter, a Caesar shift.
// With `pairs`, each key letter is chosen again with the pairs it makes with
// its neighbours' letters, as English pairs: slower, and surer for short
// columns.
std::optional<PeriodicKey> FindPeriodicKey(const LetterSequence& letters, int period,
                                           bool pairs = true);

// The text with each letter A-Z deciphered by the key in the form, case
// kept, the key moving on one letter at each letter A-Z only; every other
// character, accented letters too, as it is.
std::u16string Deciphered(std::u16string_view text, const std::vector<std::uint8_t>& key,
                          KeyForm form);

// The key of a word's letters A-Z, case folded; empty where it has others.
std::vector<std::uint8_t> KeyOfWord(std::string_view word);

}  // namespace tallywick
