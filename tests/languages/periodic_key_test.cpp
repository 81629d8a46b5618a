// The column index, Kasiski's distances and the key of each form, against
// cases worked by hand.

#include "languages/periodic_key.h"

#include <gtest/gtest.h>

#include <string>

#include "languages/cipher_kind.h"
#include "languages/period_search.h"
#include "languages/transposition_clue.h"

namespace tallywick {
namespace {

LetterSequence Letters(std::u16string_view text) { return LettersOf(SequenceOf(text)); }

TEST(PeriodSearch, TheColumnIndexIsTheMeanOfTheColumnsIndexes) {
    // Columns "AAA" and "BBB": each index 1; one column of three A and
    // three B: (3 x 2 + 3 x 2) / (6 x 5).
    EXPECT_EQ(MeanColumnIndex(Letters(u"ab-AB ab"), 2), 1.0);
    EXPECT_EQ(MeanColumnIndex(Letters(u"ababab"), 1), 12.0 / 30);
    // "ABCA" in two columns: "AC" 0 and "BA" 0; in three: "AA" 1, "B", "C".
    EXPECT_EQ(MeanColumnIndex(Letters(u"abca"), 2), 0.0);
    EXPECT_EQ(MeanColumnIndex(Letters(u"abca"), 3), 1.0 / 3);
}

TEST(PeriodSearch, PeriodsAreTriedWhileEveryColumnKeepsFifteenLetters) {
    const std::vector<PeriodIndex> periods = PeriodIndexes(LetterSequence(75, 0));
    ASSERT_EQ(periods.size(), 4u);
    EXPECT_EQ(periods.back().period, 5);
    EXPECT_EQ(PeriodIndexes(LetterSequence(10000, 0)).back().period, kLongestPeriod);
}

TEST(PeriodSearch, KasiskiFindsTheDistancesBetweenRepeats) {
    // ABC at 0 and 4, BCX at 1 and 8: distances 4 and 7.
    const RepeatDistances repeats = ExamineRepeats(Letters(u"ABCXABC DBCX"));
    EXPECT_EQ(repeats.distances, (std::vector<std::int64_t>{4, 7}));
    EXPECT_EQ(repeats.divided[2], 1);
    EXPECT_EQ(repeats.divided[4], 1);
    EXPECT_EQ(repeats.divided[7], 1);
    EXPECT_EQ(repeats.divided[3], 0);
    // Each divides one distance: 7 and 4 by far the most for their length.
    EXPECT_EQ(repeats.LeadingPeriods(3), (std::vector<int>{7, 4, 2}));
}

TEST(PeriodSearch, FriedmanEstimatesTheKeyLength) {
    EXPECT_EQ(FriedmanEstimate(LetterSequence(1, 0)), 0);
    EXPECT_LT(FriedmanEstimate(LetterSequence(100, 0)), 1);
}

TEST(PeriodicKey, EachFormDeciphersItsOwnArithmetic) {
    // C = P + K, C = K - P, C = P - K: with key C (2), plain B (1).
    EXPECT_EQ(PlainLetter(3, 2, KeyForm::Vigenere), 1);
    EXPECT_EQ(PlainLetter(1, 2, KeyForm::Beaufort), 1);
    EXPECT_EQ(PlainLetter(25, 2, KeyForm::VariantBeaufort), 1);
    // The key moves on at A-Z only; case kept, é and digits as they are.
    EXPECT_EQ(Deciphered(u"Dc-\u00e9 9 d", KeyOfWord("cb"), KeyForm::Vigenere), u"Bb-\u00e9 9 b");
    EXPECT_TRUE(KeyOfWord("L3MON").empty());
}

// English of my own, some 420 letters.
constexpr std::u16string_view kEnglish =
    u"Every Saturday morning my grandmother walked to the market with a basket on her arm and a "
    u"list in her pocket that she never read. She knew the stalls by heart: the baker who sold "
    u"rye bread still warm from the oven, the fishmonger who shouted prices across the square, "
    u"and the old woman with the flowers, who always gave her a single rose for free. On the way "
    u"home she would stop at the bench by the fountain, feed the pigeons a few crumbs, and tell "
    u"anyone who sat beside her about the winters of her childhood.";

TEST(PeriodicKey, TheKeyOfEachFormIsFoundAndNamed) {
    // Enciphering is deciphering in the form that undoes each.
    const struct {
        KeyForm form;
        KeyForm enciphering;
        CipherKind kind;
    } forms[] = {{KeyForm::Vigenere, KeyForm::VariantBeaufort, CipherKind::Vigenere},
                 {KeyForm::Beaufort, KeyForm::Beaufort, CipherKind::Beaufort},
                 {KeyForm::VariantBeaufort, KeyForm::Vigenere, CipherKind::VariantBeaufort}};
    for (const auto& [form, enciphering, kind] : forms) {
        const CipherReading reading =
            ReadCipherOfText(Deciphered(kEnglish, KeyOfWord("WINTER"), enciphering));
        EXPECT_EQ(reading.kind, kind) << KeyFormName(form);
        ASSERT_TRUE(reading.key);
        EXPECT_EQ(reading.key->Word(), "WINTER");
        EXPECT_EQ(reading.key->form, form);
        ASSERT_TRUE(reading.key->plain.Named());
        EXPECT_EQ(reading.key->plain.Named()->language->name, "English");
        EXPECT_EQ(reading.periods.front().period, 2);
    }
}

TEST(CipherKind, EachKindIsNamed) {
    std::u16string reversed(kEnglish.rbegin(), kEnglish.rend());
    std::u16string substituted(kEnglish);
    for (char16_t& unit : substituted) {
        if (unit >= u'a' && unit <= u'z') {
            unit = u"qwertyuiopasdfghjklzxcvbnm"[unit - u'a'];
        }
    }
    const struct {
        std::u16string text;
        CipherKind kind;
    } cases[] = {
        {std::u16string(kEnglish), CipherKind::Plain},
        {reversed, CipherKind::Transposition},
        {Deciphered(kEnglish, KeyOfWord("X"), KeyForm::Vigenere), CipherKind::Caesar},
        {substituted, CipherKind::Substitution},
        {std::u16string(kEnglish.substr(0, 120)), CipherKind::TooShort},
    };
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(CipherKindName(ReadCipherOfText(text).kind), CipherKindName(kind));
    }
}

}  // namespace
}  // namespace tallywick
