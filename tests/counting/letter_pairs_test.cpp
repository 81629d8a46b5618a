/*
 * Tests the pair and triple counts: adjacent A–Z letters of one word make a pair in either case, a
 * PairTally fed UTF-8 in two pieces at any cut must count as the whole text does, and code points
 * added one at a time must count as their bytes would.
 */
#include "counting/letter_pairs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tallywick {
namespace {

// The pairs or triples that occur, by name.
template <typename Counts, typename Name>
std::map<std::string, std::int64_t> Occurring(const Counts& counts, Name name) {
    // Only nonzero slots are kept, so each expectation lists just what occurs.
    std::map<std::string, std::int64_t> found;
    for (std::size_t index = 0; index < counts.size(); ++index) {
        if (counts[index] != 0) {
            found[name(static_cast<int>(index))] = counts[index];
        }
    }
    return found;
}

TEST(LetterPairs, AreAdjacentLettersOfAWordWithCaseFolded) {
    // é, a digit, a comma and a hyphen each end a word, so only The and tHEn give pairs.
    const PairsAndTriples counted = CountPairsAndTriples(u"The, tHEn! A x-y z\u00E9b hé1t");
    EXPECT_EQ(Occurring(counted.pairs, PairName),
              (std::map<std::string, std::int64_t>{{"TH", 2}, {"HE", 2}, {"EN", 1}}));
    EXPECT_EQ(Occurring(counted.triples, TripleName),
              (std::map<std::string, std::int64_t>{{"THE", 2}, {"HEN", 1}}));
}

TEST(LetterPairs, TheTallyCountsBytesInPiecesAsTheWholeText) {
    const std::string text = "the, then\xC3\xA9th \xE9ta zzz";
    PairTally whole;
    whole.AddBytes(text);
    // The cut runs from 0 to text.size(), so one piece is empty at each end, and one cut falls
    // between the two bytes of é.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        PairTally pieces;
        pieces.AddBytes(std::string_view(text).substr(0, cut));
        pieces.AddBytes(std::string_view(text).substr(cut));
        EXPECT_EQ(pieces.Counts(), whole.Counts()) << "cut at " << cut;
    }
    EXPECT_EQ(Occurring(whole.Counts(), PairName),
              (std::map<std::string, std::int64_t>{
                  {"TH", 3}, {"HE", 2}, {"EN", 1}, {"TA", 1}, {"ZZ", 2}}));
}

TEST(LetterPairs, CharactersCountAsTheirBytesWould) {
    PairTally bytes;
    PairTally characters;
    // The literal is split so that \xA9 and the c after it are not read as one longer hex escape.
    bytes.AddBytes("Ab\xC3\xA9" "cD");
    for (const char32_t code : std::u32string(U"Ab\u00E9cD")) {
        characters.Add(code);
    }
    EXPECT_EQ(bytes.Counts(), characters.Counts());
}

}  // namespace
}  // namespace tallywick
