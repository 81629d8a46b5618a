#include "languages/transposition_clue.h"

#include "languages/english_pairs.h"

namespace tallywick {

namespace {

// Chosen over English prose cut into texts of 300 to 1,000 letters, and
// columnar transpositions and reversals of the same texts
// (tests/languages/cipher_corpus_test.cpp): the plain texts gave 0.37 and
// more, the others -0.59 and less.
constexpr double kLeastEnglishPairFit = 0;

}  // namespace

double EnglishPairFit(const PairCounts& pairs) {
    std::int64_t count = 0;
    for (const std::int64_t pair : pairs) {
        count += pair;
    }
    return count == 0 ? 0 : EnglishPairGain(pairs, 0) / static_cast<double>(count);
}

bool LooksTransposed(const PairCounts& pairs, std::int64_t letters) {
    return letters >= kLettersForTransposition && EnglishPairFit(pairs) < kLeastEnglishPairFit;
}

}  // namespace tallywick
