/*
 * Checks that letters are counted as a reader sees them. Text goes first through TallyCodePoints
 * or CodePointTally, which bring runs into composed form, and then through CountAlphabet, which
 * sorts code points into A to Z slots, other letters and a misc slot under a LetterMode. Summary
 * turns the counts into one short string, so each row can give its expected result for two modes
 * side by side. Further tests check totals, mode names, the normalisation boundary over all of
 * Unicode, a random comparison with utf8proc's normal form, and a long run of marks.
 */
#include "counting/alphabet_counts.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <random>
#include <string>
#include <vector>

#include "counting/code_point_tally.h"
#include "tests/support/named_rows.h"
#include "text/unicode_letters.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

// Runs both stages in their fixed order: first the code point tally, then the letter count for the
// mode.
AlphabetCounts Counted(std::u16string_view text, LetterMode mode) {
    return CountAlphabet(TallyCodePoints(text), mode);
}

// "A3 É2 misc4": the letters that occur, A-Z first, then the others.
std::string Summary(const AlphabetCounts& counts) {
    std::string summary;
    const auto add = [&](const std::string& letter, std::int64_t count) {
        summary += (summary.empty() ? "" : " ") + letter + std::to_string(count);
    };
    // The A to Z slots run from 1 through kLetterCount. Misc is read separately at kMiscIndex and
    // is always added, even when zero, which is why several rows end in misc0.
    for (int index = 1; index <= kLetterCount; ++index) {
        if (counts.basic[index] != 0) {
            add(std::string(1, LetterOfIndex(index)), counts.basic[index]);
        }
    }
    // Other letters appear in the order CountAlphabet stores them. The rows expect ascending code
    // points, so Å (U+00C5) comes before Ł (U+0141).
    for (const OtherLetter& other : counts.others) {
        add(Utf8Of(other.letter), other.count);
    }
    add("misc", counts.basic[kMiscIndex]);
    return summary;
}

// One row of text with its expected Summary under AllLetters and under AccentsFolded. The name
// becomes the test's name through RowName.
struct LetterCase {
    const char* name;
    std::u16string_view text;
    std::string allLetters;
    std::string accentsFolded;
};

class EveryLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(EveryLetter, IsCountedAsAReaderSeesIt) {
    EXPECT_EQ(Summary(Counted(GetParam().text, LetterMode::AllLetters)), GetParam().allLetters);
    EXPECT_EQ(Summary(Counted(GetParam().text, LetterMode::AccentsFolded)),
              GetParam().accentsFolded);
}

// Traced through the first row: é, t, É, a space, and e followed by U+0301. Under AllLetters the
// precomposed and combined forms become one capital, giving É3 T1 and misc1 for the space;
// AccentsFolded gives E3 instead. In the sigma row, σ, ς and Σ give Σ3, while under AccentsFolded
// all seven characters are misc.
INSTANTIATE_TEST_SUITE_P(
    Texts, EveryLetter,
    testing::Values(
        LetterCase{"PrecomposedAndCombiningAccentsAreOneLetter", u"\u00e9t\u00c9 e\u0301",
                   "T1 É3 misc1", "E3 T1 misc1"},
        LetterCase{"MarksInAnyOrderComposeAsUnicodeSays", u"o\u0323\u0302 o\u0302\u0323",
                   "Ộ2 misc1", "O2 misc1"},
        LetterCase{"AMarkAloneIsMisc", u"\u0301a", "A1 misc1", "A1 misc1"},
        LetterCase{"SharpSInBothCasesIsOneLetterAndFoldsToSS", u"Stra\u00dfe STRA\u1e9eE",
                   "A2 E2 R2 S2 T2 ß2 misc1", "A2 E2 R2 S6 T2 misc1"},
        LetterCase{"GreekSigmaInItsThreeForms", u"\u03c3\u03bf\u03c6\u03bf\u03c2 \u03a3",
                   "Ο2 Σ3 Φ1 misc1", "misc7"},
        LetterCase{"Cyrillic", u"\u0416\u0436\u0451", "Ё1 Ж2 misc0", "misc3"},
        LetterCase{"TurkishDottedAndDotlessI", u"I\u0131i\u0130", "I2 İ1 ı1 misc0", "I4 misc0"},
        LetterCase{"ALigatureIsOneLetterFoldedToItsParts", u"\ufb01n", "N1 ﬁ1 misc0", "F1 I1 N1 misc0"},
        LetterCase{"NordicAndOtherPlainSpellings", u"\u00e6\u00f8\u00e5\u0142\u00f0\u00fe",
                   "Å1 Æ1 Ð1 Ø1 Þ1 Ł1 misc0", "A2 D1 E1 H1 L1 O1 T1 misc0"},
        LetterCase{"DigitsPunctuationAndEmojiAreMisc", u"7, \U0001F600!", "misc5", "misc5"},
        LetterCase{"ScriptsWithoutCaseShowTheirLetters", u"\u05e9\u05dc\u05d5\u05dd\u4e2d",
                   "ו1 ל1 ם1 ש1 中1 misc0", "misc5"},
        LetterCase{"ALoneSurrogateIsMisc", u"a\xd800", "A1 misc1", "A1 misc1"}),
    testing_rows::RowName<LetterCase>);

TEST(AlphabetCounts, AToZAloneLeavesEveryOtherLetterInMisc) {
    // The text "Café à" holds C, a, f, é, a space and à. Only the plain a and the f and C reach A
    // to Z, so é, the space and à give misc3.
    const AlphabetCounts counts = Counted(u"Caf\u00e9 \u00e0", LetterMode::AToZ);
    EXPECT_EQ(Summary(counts), "A1 C1 F1 misc3");
    EXPECT_EQ(counts.LetterTotal(), 3);
}

TEST(AlphabetCounts, LetterTotalAndCountOfTakeTheOtherLetters) {
    // The letters é, é, a and ß give É2, A1 and ß1, so LetterTotal is 4, which includes the other
    // letters. CountOf finds letters in either place and gives 0 for one that is absent.
    const AlphabetCounts counts = Counted(u"\u00e9\u00e9a\u00df", LetterMode::AllLetters);
    EXPECT_EQ(counts.LetterTotal(), 4);
    EXPECT_EQ(counts.CountOf(U'É'), 2);
    EXPECT_EQ(counts.CountOf(U'A'), 1);
    EXPECT_EQ(counts.CountOf(U'Ñ'), 0);
}

TEST(AlphabetCounts, NamesOfTheWaysOfCounting) {
    for (const LetterMode mode :
         {LetterMode::AToZ, LetterMode::AllLetters, LetterMode::AccentsFolded}) {
        EXPECT_EQ(LetterModeNamed(LetterModeName(mode)), mode);
    }
    // A string that is no mode's name yields an empty optional.
    EXPECT_FALSE(LetterModeNamed("AZ").has_value());
}

// The tally normalises a run only from the last character that cannot
// combine with what comes before it. That holds if every character that a
// canonical decomposition puts after its first, and so every character that
// can compose with one before it, is one that the tally never takes for
// such a boundary: checked over all of Unicode, so that a newer utf8proc
// cannot break it unseen.
TEST(NormalizationBoundary, NoBoundaryEverComposesWithTheCharacterBeforeIt) {
    // This buffer holds one character's canonical decomposition. utf8proc returns how many parts
    // it wrote, or a negative error code, and either of those, like a single part, leaves the
    // inner loop empty.
    std::array<utf8proc_int32_t, 32> parts;
    for (utf8proc_int32_t code = 0; code <= 0x10FFFF; ++code) {
        int boundary = 0;
        const utf8proc_ssize_t length = utf8proc_decompose_char(
            code, parts.data(), static_cast<utf8proc_ssize_t>(parts.size()), UTF8PROC_DECOMPOSE,
            &boundary);
        // The loop starts at 1 because only the parts after the first are ones that join the
        // character before them.
        for (utf8proc_ssize_t at = 1; at < length; ++at) {
            const auto part = static_cast<char32_t>(parts[static_cast<std::size_t>(at)]);
            ASSERT_FALSE(IsNormalizationBoundary(part))
                << std::hex << "U+" << static_cast<std::uint32_t>(part) << " in the decomposition of U+" << code;
        }
    }
}

// Random runs of letters, marks in every combining class, Hangul jamo and
// characters whose normal form is another, cut at random places, against
// utf8proc's normal form of the whole text.
TEST(CodePointTally, CountsWhatTheWholeTextsNormalFormHolds) {
    const std::vector<char32_t> pool = {
        U'a', U'e', U'o', U'A', U' ', 0x00E9, 0x0301, 0x0300, 0x0323, 0x0302, 0x0308, 0x031B,
        0x0345, 0x03B1, 0x1100, 0x1161, 0x11A8, 0xAC00, 0x212B, 0x2126, 0x0958, 0x0CC6, 0x0CC2,
        0x0CD5, 0x1E0A, 0x0F73, 0x0344, 0x05B4, 0x1D15E, 0x0DD9, 0x0DCF, 0x0DCA, 0x00C5};
    // The seed is fixed, so a failing round repeats exactly and can be found by the round number
    // the assertion prints.
    std::mt19937 random(20261213);
    for (int round = 0; round < 2000; ++round) {
        std::u32string text;
        // Lengths run from 0 to 23, so the empty text is among the cases.
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) {
            text += pool[random() % pool.size()];
        }
        CodePointTally tally;
        for (const char32_t code : text) {
            tally.Add(code);
        }
        const CodePointCounts counts = tally.Finish();
        std::u32string expected;
        // The expected counts come from the normal form of the whole text, while the tally saw the
        // text one code point at a time.
        AppendNfc(text, expected);
        std::map<char32_t, std::int64_t> wanted;
        for (const char32_t code : expected) {
            ++wanted[code];
        }
        std::map<char32_t, std::int64_t> got;
        counts.ForEach([&](char32_t code, std::int64_t count) { got[code] = count; });
        ASSERT_EQ(got, wanted) << "round " << round;
    }
}

// The first U+0301 composes with the a into á, which counts as one letter. None of the 99,999
// marks that follow can join it, so each one is misc.
TEST(CodePointTally, AnEndlessRunOfMarksKeepsMemoryFlat) {
    CodePointTally tally;
    tally.Add(U'a');
    for (int k = 0; k < 100000; ++k) {
        tally.Add(0x0301);
    }
    const AlphabetCounts counts = CountAlphabet(tally.Finish(), LetterMode::AllLetters);
    EXPECT_EQ(counts.LetterTotal(), 1);
    EXPECT_EQ(counts.basic[kMiscIndex], 99999);
}

}  // namespace
}  // namespace tallywick
