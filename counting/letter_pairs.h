#pragma once

// Letter pairs and triples as people who break ciphers count them: letters
// adjacent within a word, A-Z with case folded, nothing between them. "the,
// then" has the pairs TH, HE, TH, HE, EN and the triples THE, THE, HEN.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "counting/letter_counts.h"

namespace tallywick {

inline constexpr int kPairCount = kLetterCount * kLetterCount;
inline constexpr int kTripleCount = kPairCount * kLetterCount;

// Indexed by (first - 1) * 26 + (second - 1), with letters 1..26 as in
// LetterCounts; triples likewise.
using PairCounts = std::array<std::int64_t, kPairCount>;
using TripleCounts = std::array<std::int64_t, kTripleCount>;

// "TH" for a pair's index, "THE" for a triple's.
std::string PairName(int index);
std::string TripleName(int index);

// Counts the pairs of a text fed in pieces of any size.
class PairTally {
public:
    // Bytes of eight-bit text: in UTF-8 and in code page 1252 alike, a byte
    // from 0x80 up is part of no letter A-Z, so the bytes count as the
    // decoded text would.
    void AddBytes(std::string_view bytes);
    // The next character of a text.
    void Add(char32_t code);

    PairCounts Counts() const;

private:
    // Row and column 0 stand for "no letter", so that every character is
    // counted the same way, without a branch; rows of 32, so that a pair's
    // place is a shift away.
    static constexpr int kRowShift = 5;
    static constexpr std::size_t kTallies = 4;
    std::array<std::array<std::int64_t, (kLetterCount + 1) << kRowShift>, kTallies> counts_{};
    int previous_ = 0;
};

struct PairsAndTriples {
    PairCounts pairs{};
    TripleCounts triples{};
};

PairsAndTriples CountPairsAndTriples(std::u16string_view text);

}  // namespace tallywick
