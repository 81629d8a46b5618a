#include "report/csv_report.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "counting/letter_tally.h"

namespace tallywick {
namespace {

TEST(CsvReport, WorkedExampleLineByLine) {
    // "Aa b!": A twice, B once, two misc characters.
    LetterCounts64 counts{};
    counts[1] = 2;
    counts[2] = 1;
    counts[kMiscIndex] = 2;
    std::string expected =
        "letter,count,share\n"
        "A,2,66.66666666666666\n"
        "B,1,33.33333333333333\n";
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        expected += std::string(1, letter) + ",0,0\n";
    }
    EXPECT_EQ(CsvReport({counts, {}}), expected + "misc,2,\n");
}

// Beyond 32 bits and with shares no short decimal holds, every share still
// reads back as the very double the table computes.
TEST(CsvReport, CountsAreWholeAndSharesReadBackExactly) {
    LetterCounts64 counts{};
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        counts[letter] = 3'000'000'007LL * letter % 9'999'991;
    }
    counts[5] = 5'000'000'000LL;
    std::istringstream lines(CsvReport({counts, {}}));
    std::string line;
    std::getline(lines, line);
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::size_t firstComma = line.find(',');
        const std::size_t secondComma = line.find(',', firstComma + 1);
        EXPECT_EQ(line.substr(0, firstComma), std::string(1, LetterOfIndex(letter)));
        EXPECT_EQ(line.substr(firstComma + 1, secondComma - firstComma - 1),
                  std::to_string(counts[letter]));
        double share = -1;
        std::from_chars(line.data() + secondComma + 1, line.data() + line.size(), share);
        EXPECT_EQ(share, TableShare(counts[letter], LetterTotal(counts))) << line;
    }
}

}  // namespace
}  // namespace tallywick
