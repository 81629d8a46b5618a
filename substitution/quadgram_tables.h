#pragma once

// Counts of four letters in a row in each language's prose that we have a
// text for, built by scripts/make-ngram-tables: over words, with a mark for
// the space between them, and over the letters alone, words run together.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tallywick {

struct QuadgramCount {
    std::uint32_t code;
    std::uint32_t count;
};

// Symbols of a word quadgram: A-Z are 0..25 and a word break 26, coded
// ((s0 * 27 + s1) * 27 + s2) * 27 + s3. Letter quadgrams code A-Z alone,
// in base 26.
inline constexpr int kWordSymbols = 27;
inline constexpr int kWordQuadgramCodes = kWordSymbols * kWordSymbols * kWordSymbols * kWordSymbols;
inline constexpr int kLetterQuadgramCodes = 26 * 26 * 26 * 26;

struct QuadgramTable {
    std::string_view language;
    std::string_view source;
    std::string_view licence;
    std::int64_t letters;
    // Sorted by code; counts of 1 are left out, but not out of the totals.
    std::span<const QuadgramCount> wordQuadgrams;
    std::int64_t wordQuadgramTotal;
    std::span<const QuadgramCount> letterQuadgrams;
    std::int64_t letterQuadgramTotal;
};

// English first, then the others in alphabetical order.
const std::vector<QuadgramTable>& QuadgramTables();

}  // namespace tallywick
