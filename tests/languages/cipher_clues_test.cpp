/*
 * Tests the cipher clues: the index of coincidence on small counts and on English prose, and
 * FindCaesarShift on every shift of a 420-letter text and on 40 and 36 letters helped by their
 * pairs. It also checks that plain or random text gets no shift, and that ShiftedBack keeps case
 * and every other character.
 */
#include "languages/cipher_clues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "counting/letter_tally.h"

namespace tallywick {
namespace {

// Tallies the letters, ignoring progress, and widens the counts.
LetterCounts64 CountsOf(std::u16string_view text) {
    return Widened(TallyLetters(text, [](std::int32_t) {}));
}

// The other way round from ShiftedBack.
std::u16string Shifted(std::u16string_view text, int shift) {
    // Shifting forward by 3 is shifting back by 23, so A becomes D.
    return ShiftedBack(text, 26 - shift);
}

// English of my own, 420 letters.
constexpr std::u16string_view kEnglish =
    u"On the morning of the fair the whole village walked down to the river, where the "
    u"farmers had set up their stalls beside the old stone bridge. There were baskets of "
    u"apples and pears, jars of honey from the hills, and bread that was still warm from "
    u"the ovens. Children ran between the tables while their parents talked about the "
    u"weather and the price of wheat. In the afternoon a band played near the water, and "
    u"by evening everyone agreed that it had been the best fair for many years, even if "
    u"the rain had come back just before the lanterns were lit.";

TEST(IndexOfCoincidence, IsTheChanceThatTwoLettersMatch) {
    // A A A B B C: (3*2 + 2*1 + 0) / (6*5) = 8/30; the misc characters count
    // for nothing, the accented letter as a letter of its own.
    AlphabetCounts counts{CountsOf(u"aA a, bB c!"), {}};
    EXPECT_DOUBLE_EQ(IndexOfCoincidence(counts), 8.0 / 30);
    counts.others.push_back({U'\u00C9', 2});  // 8 letters: (6 + 2 + 0 + 2) / 56
    EXPECT_DOUBLE_EQ(IndexOfCoincidence(counts), 10.0 / 56);
    // One letter leaves 0 over 0 pairs, and the index is given as 0.
    EXPECT_EQ(IndexOfCoincidence(AlphabetCounts{CountsOf(u"a"), {}}), 0);
}

TEST(IndexOfCoincidence, OfEnglishProseIsNearItsProfilesAndFarFromRandom) {
    const double index = IndexOfCoincidence(AlphabetCounts{CountsOf(kEnglish), {}});
    const double english =
        ExpectedIndexOfCoincidence(LanguageProfiles().front().Shares(LetterMode::AToZ));
    EXPECT_NEAR(english, 0.0655, 0.001);
    // The prose must lie closer to English than half its distance from
    // RandomIndexOfCoincidence(26).
    EXPECT_LT(std::abs(index - english), std::abs(index - RandomIndexOfCoincidence(26)) / 2);
}

TEST(CaesarShift, IsFoundForEveryShiftByTheLettersAlone) {
    // Shift 0 is left out, since plain text gets no shift.
    for (int shift = 1; shift < 26; ++shift) {
        const std::optional<CaesarShift> found =
            FindCaesarShift(CountsOf(Shifted(kEnglish, shift)), nullptr);
        ASSERT_TRUE(found) << "shift " << shift;
        EXPECT_EQ(found->shift, shift);
        ASSERT_TRUE(found->plain.Named()) << "shift " << shift;
        EXPECT_EQ(found->plain.Named()->language->name, "English") << "shift " << shift;
    }
}

std::optional<CaesarShift> ShiftWithPairs(std::u16string_view text) {
    const auto pairs = std::make_unique<PairsAndTriples>(CountPairsAndTriples(text));
    return FindCaesarShift(CountsOf(text), &pairs->pairs);
}

TEST(CaesarShift, OfFortyLettersIsFoundWithTheirPairs) {
    // 40 letters of English of my own.
    constexpr std::u16string_view kShort = u"Meet me by the old mill when the bells ring at noon.";
    const std::optional<CaesarShift> found = ShiftWithPairs(Shifted(kShort, 3));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shift, 3);
    // The shift is found, yet the verdict on the plain text is TooFewLetters.
    EXPECT_EQ(found->plain.verdict, Verdict::TooFewLetters) << "no language from 40 letters";
    // Cut before noon, the 36 letters give no shift at all.
    EXPECT_FALSE(ShiftWithPairs(Shifted(kShort.substr(0, kShort.find(u"noon")), 3)))
        << "36 letters";
}

TEST(CaesarShift, IsNotReportedForPlainTextOrRandomLetters) {
    // Unshifted English, whole or cut to 60 characters, must report no shift.
    EXPECT_FALSE(ShiftWithPairs(kEnglish));
    EXPECT_FALSE(ShiftWithPairs(kEnglish.substr(0, 60)));
    // Letters drawn at random, in words, as a ciphertext would stand.
    EXPECT_FALSE(ShiftWithPairs(u"qzvd kwpx mrtu hby lcoe gjfns aiqw upzk vemt rdxo lbyh"));
    EXPECT_FALSE(ShiftWithPairs(u"xkq vvz pfwj bqm zzy wkxj qpv fjq ckvb yzd mqxw gzpf jwk"));
}

TEST(CaesarShift, TheTextShiftedBackKeepsCaseAndEveryOtherCharacter) {
    // Shifting back 7 turns H into A and a into t; É and the emoji are not A–Z and stay as they
    // are.
    EXPECT_EQ(ShiftedBack(u"Hal, ZoË! \U0001F600", 7), u"Ate, ShË! \U0001F600");
    // Shifting back by 11 and then forward by 11 gives back the text unchanged.
    EXPECT_EQ(Shifted(ShiftedBack(kEnglish, 11), 11), kEnglish);
}

}  // namespace
}  // namespace tallywick
