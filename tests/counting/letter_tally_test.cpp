/*
 * Tests the letter tally. LetterIndex puts A–Z in either case at 1 to 26 and every other code at
 * 27. TallyLetters reports progress once per character, taking a surrogate pair as one character
 * and a lone surrogate as one misc character. The report and table shares are checked to the bit,
 * together with the text NumberText writes for them.
 */
#include "counting/letter_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/number_text.h"
#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

// Runs TallyLetters with a callback that records each progress value, and copies the counts out
// only when a pointer is given.
std::vector<std::int32_t> ProgressOf(std::u16string_view text, LetterCounts* counts = nullptr) {
    std::vector<std::int32_t> steps;
    const LetterCounts result =
        TallyLetters(text, [&steps](std::int32_t k) { steps.push_back(k); });
    if (counts != nullptr) {
        *counts = result;
    }
    return steps;
}

TEST(LetterIndex, OnlyTheFiftyTwoUnaccentedLettersAreLetters) {
    struct Case {
        char32_t code;
        int index;
    };
    // The rows include the ASCII neighbours of both letter ranges, @ [ ` and {, to pin down where
    // each range ends.
    const Case cases[] = {
        {U'A', 1},
        {U'a', 1},
        {U'M', 13},
        {U'n', 14},
        {U'Z', 26},
        {U'z', 26},
        {U'@', 27},
        {U'[', 27},
        {U'`', 27},
        {U'{', 27},
        {U'0', 27},
        {U' ', 27},
        {U'\t', 27},
        {U'\r', 27},
        {U'\n', 27},
        {U'\0', 27},
        {0xE9, 27},  // é
        {0xC9, 27},
        {0x0410, 27} /* Cyrillic A */,
        {0xFF21, 27} /* fullwidth A */,
        {0x1F600, 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterIndex(c.code), c.index) << "code " << static_cast<std::uint32_t>(c.code);
    }
}

TEST(TallyLetters, CountsBothCasesTogetherAndEveryOtherCharacterAsMisc) {
    LetterCounts counts;
    EXPECT_EQ(ProgressOf(u"Aa", &counts), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(LetterTotal(2, counts), 2);

    // The counts are replaced, not added to, so after this second tally 'a' counts 1.
    ProgressOf(u"a\r\nb\t @[`{\u00e9", &counts);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[kMiscIndex], 9);
    // 11 characters less 9 misc ones leave 2 letters.
    EXPECT_EQ(LetterTotal(11, counts), 2);
}

TEST(TallyLetters, ReportsProgressOncePerCharacterInOrder) {
    EXPECT_EQ(ProgressOf(u"Aa b!"), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(ProgressOf(u"").empty());
}

TEST(TallyLetters, ACodePointOutsideTheBasicPlaneIsOneCharacter) {
    const std::u16string text = u"a\U0001F600b";  // a, emoji (two code units), b
    LetterCounts counts;
    EXPECT_EQ(ProgressOf(text, &counts), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(CharacterLength(text), 3);
    EXPECT_EQ(counts[kMiscIndex], 1);
    // 3 characters less the one misc emoji leave 2 letters.
    EXPECT_EQ(LetterTotal(3, counts), 2);
}

TEST(TallyLetters, ALoneSurrogateIsOneMiscCharacter) {
    // 0xD800 is followed by a letter and 0xDC00 has nothing before it, so each stands alone.
    const std::u16string text{u'a', char16_t{0xD800}, u'b', char16_t{0xDC00}};
    LetterCounts counts;
    EXPECT_EQ(ProgressOf(text, &counts).size(), 4u);
    EXPECT_EQ(CharacterLength(text), 4);
    EXPECT_EQ(counts[kMiscIndex], 2);
}

using testing_rows::PrintTo;

// One row gives the expected report and table shares of count out of letterTotal, and the text of
// each.
struct ShareCase {
    const char* name;
    std::int32_t count;
    std::int32_t letterTotal;
    double reportShare;
    double tableShare;
    const char* reportText;
    const char* tableText;
};

class Shares : public testing::TestWithParam<ShareCase> {};

TEST_P(Shares, AreBitExactAndWrittenAsNumberText) {
    const ShareCase& c = GetParam();
    const double report = ReportShare(c.count, c.letterTotal);
    const double table = TableShare(c.count, c.letterTotal);
    EXPECT_EQ(report, c.reportShare);
    EXPECT_EQ(table, c.tableShare);
    EXPECT_EQ(NumberText(report), c.reportText);
    EXPECT_EQ(NumberText(table), c.tableText);
}

// The report share keeps two decimals and drops the rest, yet it is not simply the table share cut
// short: 69 of 100 gives 68.99 and exactly 69, and 29 of 100 gives 29 and 28.999999999999996.
// NumberText writes a leading blank, no zero before the point and 15 significant digits, so 2/3
// shows as 66.6666666666667.
INSTANTIATE_TEST_SUITE_P(
    LetterTally, Shares,
    testing::Values(
        ShareCase{"TruncatedNotRounded57of100", 57, 100, 56.99, 56.99999999999999, " 56.99", " 57"},
        ShareCase{"ExactTable69of100", 69, 100, 68.99, 69.0, " 68.99", " 69"},
        ShareCase{"ExactP29of100", 29, 100, 29.0, 28.999999999999996, " 29", " 29"},
        ShareCase{"OneThird", 1, 3, 33.33, 33.33333333333333, " 33.33", " 33.3333333333333"},
        ShareCase{"TwoThirds", 2, 3, 66.66, 66.66666666666666, " 66.66", " 66.6666666666667"},
        ShareCase{"OneSeventh", 1, 7, 14.28, 14.285714285714285, " 14.28", " 14.2857142857143"},
        ShareCase{"OneOf20000", 1, 20000, 0.0, 0.005, " 0", " .005"},
        ShareCase{"Everything", 5, 5, 100.0, 100.0, " 100", " 100"},
        ShareCase{"Absent", 0, 5, 0.0, 0.0, " 0", " 0"},
        ShareCase{"BelowOneTenThousandth", 1, 10000000, 0.0, 9.999999999999999e-06, " 0",
                  " .00001"},
        // A text without any letter: every share is 0 instead of 0 / 0.
        ShareCase{"NoLetterAtAll", 0, 0, 0.0, 0.0, " 0", " 0"}),
    testing_rows::RowName<ShareCase>);

}  // namespace
}  // namespace tallywick
