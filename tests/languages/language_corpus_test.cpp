// The verdict on a text's language and the Caesar shift, held to a corpus
// of my own: ordinary and technical prose in every reference language, cut
// into texts of 150, 300 and 1,000 letters, and ciphertexts made from them.
// Each test prints its misses, by language and length.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "corpus_samples.h"
#include "counting/code_point_tally.h"
#include "counting/letter_pairs.h"
#include "counting/letter_tally.h"
#include "languages/cipher_clues.h"
#include "languages/language_verdict.h"
#include "text/unicode_letters.h"
#include "text/wtf8.h"

namespace tallywick {

// Prints a LetterMode by its name in gtest messages and test parameters. It lives in tallywick,
// alongside the mode, so gtest finds it by argument-dependent lookup.
void PrintTo(LetterMode mode, std::ostream* out) { *out << LetterModeName(mode); }

namespace {

using namespace corpus;

struct Ciphertext {
    std::string kind;
    std::u16string text;
};

// Makes four ciphertexts of one plain text from the shared generator. The key shuffle, the Caesar
// shift and RandomLetters' draws all advance it in that order, because a braced list is evaluated
// left to right. The ciphertexts therefore depend on the order of the samples.
std::vector<Ciphertext> CiphertextsOf(const std::u16string& plain, std::mt19937& random) {
    std::u16string key = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::shuffle(key.begin(), key.end(), random);
    // random() % 25 + 1 gives a shift from 1 to 25; it is never 0, which would leave the text
    // plain.
    return {{"Caesar", CaesarShifted(plain, static_cast<int>(random() % 25) + 1)},
            {"substitution", Substituted(plain, key)},
            {"Vigenere", Vigenere(plain, u"LEMON")},
            {"random letters", RandomLetters(plain, random)}};
}

// Unlike CountsOf in the comparison test, the non-A-Z modes go through CountAndJudge and keep only
// its counts, so the letter-case choice that judgement makes, Turkish or common, applies here too.
AlphabetCounts CountsOf(std::u16string_view text, LetterMode mode) {
    if (mode == LetterMode::AToZ) {
        return {Widened(TallyLetters(text, [](std::int32_t) {})), {}};
    }
    return CountAndJudge(TallyCodePoints(text), mode).counts;
}

std::optional<CaesarShift> ShiftOf(const std::u16string& text) {
    // FindCaesarShift reads the pair counts through a pointer, and the owning unique_ptr keeps
    // them alive until the call returns.
    const auto pairs = std::make_unique<PairsAndTriples>(CountPairsAndTriples(text));
    return FindCaesarShift(Widened(TallyLetters(text, [](std::int32_t) {})), &pairs->pairs);
}

// At most this many in a hundred texts of each length may be named wrongly;
// at 1,000 letters, none.
double WrongInAHundred(std::int64_t letters) { return letters >= 1000 ? 0 : 1; }

class LanguageVerdictOfCorpus
    : public testing::TestWithParam<std::tuple<LetterMode, std::int64_t>> {};

TEST_P(LanguageVerdictOfCorpus, NamesPlainTextsRightlyOrNotAtAllAndCiphertextsNever) {
    const auto [mode, letters] = GetParam();
    // The minimum sample count assumes at least 4,000 letters per language across the fifteen
    // languages: at 300 letters, 15 * 4 * 1000 / 300 = 200 samples.
    const std::vector<Sample> samples = CorpusCutInto(letters);
    ASSERT_GE(samples.size(), 15u * 4 * 1000 / static_cast<std::size_t>(letters));
    // A fixed seed makes the keys, shifts and random letters, and so the results, the same on
    // every run.
    std::mt19937 random(2026);
    int right = 0;
    std::map<std::string, int> undecided;
    std::vector<std::string> wrong;
    std::vector<std::string> namedCiphers;
    for (const Sample& sample : samples) {
        const LanguageVerdict verdict = JudgeLanguage(CountsOf(sample.text, mode), mode);
        // Only a Named verdict counts as right or wrong; every other verdict is tallied by
        // language and reason.
        if (verdict.verdict == Verdict::Named) {
            if (verdict.closest->language->name == sample.language) {
                ++right;
            } else {
                wrong.push_back(sample.language + " named " +
                                std::string(verdict.closest->language->name));
            }
        } else {
            // Any verdict that is neither Named nor TooClose is filed as "none fits".
            ++undecided[sample.language +
                        (verdict.verdict == Verdict::TooClose ? " too close" : " none fits")];
        }
        for (const Ciphertext& cipher : CiphertextsOf(sample.text, random)) {
            const LanguageVerdict named = JudgeLanguage(CountsOf(cipher.text, mode), mode);
            // For a ciphertext, TooClose also counts as a miss, because it still offers a closest
            // language.
            if (named.verdict == Verdict::Named || named.verdict == Verdict::TooClose) {
                namedCiphers.push_back(cipher.kind + " of " + sample.language + " named " +
                                       std::string(named.closest->language->name));
            }
        }
    }
    const auto count = static_cast<double>(samples.size());
    std::cout << LetterModeName(mode) << ", " << letters << " letters: " << right << " of "
              << samples.size() << " named rightly; wrongly: " << testing::PrintToString(wrong)
              << "; not named: " << testing::PrintToString(undecided)
              << "; ciphertexts named: " << testing::PrintToString(namedCiphers) << "\n";
    // Below 1,000 letters one wrong name per hundred is allowed: with 200 samples, at most 2. At
    // 1,000 letters none is allowed.
    EXPECT_LE(static_cast<double>(wrong.size()), count * WrongInAHundred(letters) / 100);
    if (letters >= 1000) {
        // At 1,000 letters at least 80 percent must be named rightly; the rest may be left unnamed
        // but not named wrongly.
        EXPECT_GE(right, count * 0.8);
    }
    // Four ciphertexts of each text: at 150 letters, one in a hundred may
    // pass for a language.
    EXPECT_LE(static_cast<double>(namedCiphers.size()), letters >= 300 ? 0 : 4 * count / 100);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfCountingAndLength, LanguageVerdictOfCorpus,
    testing::Combine(testing::Values(LetterMode::AToZ, LetterMode::AllLetters,
                                     LetterMode::AccentsFolded),
                     testing::Values(150, 300, 1000)),
    [](const testing::TestParamInfo<std::tuple<LetterMode, std::int64_t>>& info) {
        // Each instance is named by its mode and length, joined by an underscore.
        return std::string(LetterModeName(std::get<0>(info.param))) + "_" +
               std::to_string(std::get<1>(info.param));
    });

TEST(LanguageCorpus, AManualPageFullOfZIsEnglishAndItsCaesarShiftIsFound) {
    // CorpusCutInto skips the manual page, so the first manual text is found here and tested
    // whole.
    const auto* page =
        std::find_if(std::begin(corpus::kLanguageTexts), std::end(corpus::kLanguageTexts),
                     [](const corpus::LanguageText& text) { return text.kind == "manual"; });
    ASSERT_NE(page, std::end(corpus::kLanguageTexts));
    const std::u16string text = TextOf(page->text);
    for (const LetterMode mode :
         {LetterMode::AToZ, LetterMode::AllLetters, LetterMode::AccentsFolded}) {
        const std::optional<LanguageMatch> named = FittingLanguage(CountsOf(text, mode), mode);
        ASSERT_TRUE(named) << LetterModeName(mode);
        EXPECT_EQ(named->language->name, "English");
    }
    // The page is shifted by 3 and the shift found for it must be 3, with English named for the
    // text shifted back.
    const std::optional<CaesarShift> shift = ShiftOf(CaesarShifted(text, 3));
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->shift, 3);
    ASSERT_TRUE(shift->plain.Named());
    EXPECT_EQ(shift->plain.Named()->language->name, "English");
}

// The language of a shift is the one named for the text shifted back, which
// is the plain text's: for a Spanish text, say, Spanish, or Italian or
// Spanish, too close to tell.
TEST(LanguageCorpus, TheShiftOfEveryCaesarCiphertextIsFound) {
    // Renders a verdict as "closest", "closest or runner-up", or "none", so TooClose verdicts
    // compare by both names.
    const auto named = [](const LanguageVerdict& verdict) {
        return verdict.closest
                   ? std::string(verdict.closest->language->name) +
                         (verdict.runnerUp ? " or " + std::string(verdict.runnerUp->name) : "")
                   : std::string("none");
    };
    std::vector<std::string> misses;
    // The verdict on each unshifted 300-letter sample sets what the verdict on every shifted
    // version must match once it is shifted back.
    for (const Sample& sample : CorpusCutInto(300)) {
        const std::string language =
            named(JudgeLanguage(CountsOf(sample.text, LetterMode::AToZ), LetterMode::AToZ));
        for (int shift = 1; shift < 26; ++shift) {
            const std::optional<CaesarShift> found = ShiftOf(CaesarShifted(sample.text, shift));
            // A miss is no shift found, the wrong shift, or a different language named for the
            // text shifted back.
            if (!found || found->shift != shift || named(found->plain) != language) {
                misses.push_back(
                    sample.language + " shifted by " + std::to_string(shift) + ": " +
                    (found ? std::to_string(found->shift) + " " + named(found->plain) : "none"));
            }
        }
    }
    EXPECT_TRUE(misses.empty()) << testing::PrintToString(misses);
}

class ShortCaesarTexts : public testing::TestWithParam<std::tuple<std::int64_t, double>> {};

TEST_P(ShortCaesarTexts, OfEnglishGetTheirShiftAndNeverAWrongOne) {
    const auto [letters, least] = GetParam();
    int found = 0;
    int texts = 0;
    std::vector<std::string> wrong;
    for (const Sample& sample : CorpusCutInto(letters)) {
        if (sample.language != "English") {
            continue;
        }
        // Shifts cycle through 1 to 25 over the English samples, so the 1st and 26th texts both
        // get 1 and every shift is tried.
        const int shift = texts++ % 25 + 1;
        const std::optional<CaesarShift> claimed = ShiftOf(CaesarShifted(sample.text, shift));
        if (claimed && claimed->shift == shift) {
            ++found;
        } else if (claimed) {
            wrong.push_back(std::to_string(shift) + " taken for " + std::to_string(claimed->shift));
        }
    }
    std::cout << letters << " letters: " << found << " of " << texts << " shifts found\n";
    // At least 40 English texts, so the required rate rests on enough trials.
    ASSERT_GE(texts, 40);
    EXPECT_GE(found, least * texts);
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

// At 40 letters, 90 percent of shifts must be found; at 80 letters, 98 percent.
INSTANTIATE_TEST_SUITE_P(FortyAndEightyLetters, ShortCaesarTexts,
                         testing::Values(std::make_tuple(40, 0.9), std::make_tuple(80, 0.98)));

TEST(LanguageCorpus, RandomLettersGetNoCaesarShift) {
    std::mt19937 random(40);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> wordLength(1, 9);
    std::vector<std::string> claimed;
    for (const int letters : {40, 50, 60, 80, 100, 150, 300}) {
        for (int text = 0; text < 400; ++text) {
            std::u16string words;
            // Words of 1 to 9 random letters, the last cut short so the text holds exactly
            // `letters` letters.
            for (int written = 0; written < letters;) {
                const int length = std::min(wordLength(random), letters - written);
                for (int at = 0; at < length; ++at) {
                    words += static_cast<char16_t>(u'a' + letter(random));
                }
                words += u' ';
                written += length;
            }
            // Any shift claimed for random letters is a false find.
            if (const std::optional<CaesarShift> shift = ShiftOf(words)) {
                claimed.push_back(std::to_string(letters) +
                                  " letters: " + std::to_string(shift->shift));
            }
        }
    }
    EXPECT_TRUE(claimed.empty()) << testing::PrintToString(claimed);
}

}  // namespace
}  // namespace tallywick
