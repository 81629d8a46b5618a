#include "languages/language_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "counting/letter_tally.h"

namespace tallywick {
namespace {

const LanguageProfile& ProfileNamed(std::string_view name) {
    for (const LanguageProfile& profile : LanguageProfiles()) {
        if (profile.name == name) {
            return profile;
        }
    }
    throw std::invalid_argument(std::string(name));
}

JudgedLetters Judged(std::u16string_view text, LetterMode mode) {
    return CountAndJudge(TallyCodePoints(text), mode);
}

// Turkish of my own: a walk through Istanbul, with İ, ı, i and I.
constexpr std::u16string_view kTurkish =
    u"İstanbul'da sabah erkenden kalktık ve vapurla karşı kıyıya geçtik. Işıklar yavaş yavaş "
    u"sönerken martılar gemilerin etrafında dönüyordu. İskeleden çıkınca dar sokaklardan "
    u"geçip eski bir çarşıya vardık; orada sıcak simit ve çay içtik, sonra akşama kadar "
    u"müzeleri gezdik.";

TEST(TurkishCase, CountsATurkishTextByItsOwnCaseAndEveryOtherTextAsBefore) {
    const JudgedLetters turkish = Judged(kTurkish, LetterMode::AllLetters);
    ASSERT_TRUE(turkish.verdict.closest);
    EXPECT_EQ(turkish.verdict.closest->language->name, "Turkish");
    EXPECT_EQ(turkish.counts.letterCase, LetterCase::Turkish);
    const AlphabetCounts common = CountAlphabet(TallyCodePoints(kTurkish), LetterMode::AllLetters);
    // Dotless: I of Işıklar and the ı's; dotted: İ of İstanbul and İskeleden, and the i's.
    EXPECT_EQ(turkish.counts.CountOf(U'I'), common.CountOf(U'\u0131') + 1);
    EXPECT_EQ(turkish.counts.CountOf(U'\u0130'), common.CountOf(U'I') - 1 + 2);
    EXPECT_EQ(turkish.counts.CountOf(U'\u0131'), 0);
    EXPECT_EQ(turkish.counts.LetterTotal(), common.LetterTotal());
    // The reference compares against the same pairing: İ is Turkish's i.
    const LanguageProfile& profile = ProfileNamed("Turkish");
    EXPECT_DOUBLE_EQ(profile.Shares(LetterMode::AllLetters, LetterCase::Turkish).at(U'\u0130'),
                     profile.Shares(LetterMode::AllLetters).at(U'I'));

    // "İstanbul" and "istanbul" are the same letters by Turkish case.
    std::u16string lower(kTurkish);
    lower[0] = u'i';
    const JudgedLetters lowered = Judged(lower, LetterMode::AllLetters);
    EXPECT_EQ(lowered.counts.others, turkish.counts.others);
    for (int letter = 1; letter <= kMiscIndex; ++letter) {
        EXPECT_EQ(lowered.counts.basic[letter], turkish.counts.basic[letter]);
    }

    // English keeps I with i, and counting A-Z alone is as it was.
    const std::u16string english =
        u"In the evening I walked along the river with my sister, and we talked about the "
        u"islands we visited in spring, their quiet inns and their windy hills.";
    const JudgedLetters plain = Judged(english, LetterMode::AllLetters);
    EXPECT_EQ(plain.counts.letterCase, LetterCase::Common);
    EXPECT_EQ(plain.counts.CountOf(U'I'), 17);
    EXPECT_EQ(Judged(kTurkish, LetterMode::AToZ).counts.letterCase, LetterCase::Common);
}

TEST(MixedScripts, NameNoLanguageButTheScriptsShares) {
    // English and Greek of my own, about as many letters each.
    const std::u16string text =
        u"The harbour was quiet that morning, and the fishing boats rocked slowly by the pier. "
        u"Το λιμάνι ήταν ήσυχο εκείνο το πρωί, και οι βάρκες κουνιόνταν αργά δίπλα στην "
        u"προβλήτα.";
    const JudgedLetters judged = Judged(text, LetterMode::AllLetters);
    EXPECT_EQ(judged.verdict.verdict, Verdict::MixedScripts);
    EXPECT_FALSE(judged.verdict.Named());
    ASSERT_EQ(judged.verdict.scripts.size(), 2u);
    EXPECT_EQ(judged.verdict.scripts[0].script, "Greek");
    EXPECT_EQ(judged.verdict.scripts[0].letters, 71);
    EXPECT_EQ(judged.verdict.scripts[1].script, "Latin");
    EXPECT_EQ(judged.verdict.scripts[1].letters, 68);
    // Counting A-Z alone, the Greek is misc and the English stands alone.
    const JudgedLetters aToZ = Judged(text, LetterMode::AToZ);
    EXPECT_EQ(aToZ.verdict.verdict, Verdict::TooFewLetters);
}

TEST(LanguageVerdict, TwoLanguagesEquallyLikelyAreTooCloseToTell) {
    // Counts halfway between Italian and Spanish, as a text of 2,000
    // letters of each would give.
    const AlphabetShares& italian = ProfileNamed("Italian").Shares(LetterMode::AToZ);
    const AlphabetShares& spanish = ProfileNamed("Spanish").Shares(LetterMode::AToZ);
    AlphabetCounts between;
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        const auto shown = static_cast<char32_t>(LetterOfIndex(letter));
        between.basic[letter] = std::llround(20 * (italian.at(shown) + spanish.at(shown)));
    }
    const LanguageVerdict verdict = JudgeLanguage(between, LetterMode::AToZ);
    ASSERT_EQ(verdict.verdict, Verdict::TooClose);
    const std::string pair =
        std::string(verdict.closest->language->name) + " " + std::string(verdict.runnerUp->name);
    EXPECT_TRUE(pair == "Italian Spanish" || pair == "Spanish Italian") << pair;
}

}  // namespace
}  // namespace tallywick
