#pragma once

// What kind of text a text is, for someone breaking a cipher, from all the
// clues together: plain text of a language, its letters transposed, a
// Caesar shift, a simple substitution, several alphabets with the key found
// or not, or too short to tell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "counting/letter_counts.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"
#include "languages/cipher_clues.h"
#include "languages/period_search.h"
#include "languages/periodic_key.h"

namespace tallywick {

enum class CipherKind {
    TooShort,
    Plain,
    Transposition,
    Caesar,
    Substitution,
    Vigenere,
    Beaufort,
    VariantBeaufort,
    Periodic,
};

// The json report's name: "tooShort", "plain", "transposition", ...
std::string_view CipherKindName(CipherKind kind);

struct CipherReading {
    CipherKind kind = CipherKind::TooShort;
    // The verdict on the letters as they stand (A-Z).
    LanguageVerdict verdict;
    std::optional<CaesarShift> caesar;
    // Looked for where the letters fit no language and no shift makes them:
    // the mean column index of every period tried, and the key found.
    std::vector<PeriodIndex> periods;
    std::optional<PeriodicKey> key;
};

// Kinds are told from this many letters on, Caesar shifts from fewer.
inline constexpr std::int64_t kLettersForKind = 100;

// `pairs` may be absent, as for a sum of reports; the sequence, with its
// word breaks, may be empty, and then no period is looked for.
CipherReading ReadCipher(const LetterCounts64& letters, const PairCounts* pairs,
                         const LetterSequence& sequence);

// The reading of a whole text, counted here.
CipherReading ReadCipherOfText(std::u16string_view text);

struct TextKey {
    std::vector<std::uint8_t> letters;
    KeyForm form = KeyForm::Vigenere;
};

// The key the reading found: a Caesar shift as a Vigenère key of one
// letter, or the key of several alphabets; none for any other kind.
std::optional<TextKey> FoundKey(const CipherReading& reading);

}  // namespace tallywick
