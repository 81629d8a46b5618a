#pragma once

// A transposition keeps a text's letters and scrambles their order: its
// letters fit the language, its pairs do not. Told for English, the one
// language with a table of pairs (english_pairs.h).

#include <cstdint>

#include "counting/letter_pairs.h"

namespace tallywick {

// Transpositions are told from this many letters on: below, a plain text's
// pairs stray too far by chance.
inline constexpr std::int64_t kLettersForTransposition = 200;

// How much likelier the pairs are as English pairs than as English letters
// side by side by chance, in natural logs per pair: 0.4 and more for
// English prose, below -0.5 for its letters in another order. 0 without pairs.
double EnglishPairFit(const PairCounts& pairs);

// Whether a text of this many letters, English by its letters, has pairs
// that English prose does not.
bool LooksTransposed(const PairCounts& pairs, std::int64_t letters);

}  // namespace tallywick
