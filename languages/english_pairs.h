#pragma once

// What English prose's letter pairs tell beyond its letters: a table of
// pairs counted in a public-domain text (english_pairs_table.inc).

#include "counting/letter_pairs.h"

namespace tallywick {

// How much likelier the pairs are as English pairs than as English letters
// side by side by chance: the sum over the pairs of n ln(P(ab) / (P(a) P(b))),
// each pair first moved `shift` letters back (B to A for 1). Positive for
// English, negative for most other text.
double EnglishPairGain(const PairCounts& pairs, int shift);

// ln(P(ab) / (P(a) P(b))) of one pair of letters 0..25.
double EnglishPairLogRatio(int first, int second);

}  // namespace tallywick
