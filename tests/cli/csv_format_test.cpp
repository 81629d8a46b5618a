// tallywick --report --format csv against the text report of the same
// input: the spreadsheet table must carry the very counts and shares.

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "counting/letter_tally.h"
#include "tests/cli/program_run.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

// Each "Xx: count" of the text report, A to Z, then "Misc Chrs: count".
std::vector<std::int64_t> TextReportCounts(const std::string& report) {
    std::vector<std::int64_t> counts(kMiscIndex);
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        const std::string label = {LetterOfIndex(letter),
                                   SmallLetterOfIndex(letter), ':', ' '};
        const std::size_t at = report.find(label) + label.size();
        std::from_chars(report.data() + at, report.data() + report.size(), counts[letter - 1]);
    }
    const std::size_t misc = report.find("Misc Chrs: ") + 11;
    std::from_chars(report.data() + misc, report.data() + report.size(), counts.back());
    return counts;
}

TEST(CsvFormat, CarriesTheTextReportsCountsAndExactTableShares) {
    TemporaryFolder folder;
    const std::string file =
        Quoted(folder.Write("prose.txt",
                            "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.\r\n"
                            "The quick brown fox jumps over the lazy dog; QUICK, quick!\n"));
    const ProgramRun text = RunProgram("--report " + file);
    const ProgramRun csv = RunProgram("--report --format csv " + file);
    ASSERT_EQ(text.status, 0);
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    const std::vector<std::int64_t> expected = TextReportCounts(text.out);
    std::int64_t letterTotal = 0;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        letterTotal += expected[static_cast<std::size_t>(letter)];
    }

    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "letter,count,share");
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::size_t firstComma = line.find(',');
        const std::size_t secondComma = line.find(',', firstComma + 1);
        ASSERT_NE(secondComma, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, firstComma), std::string(1, LetterOfIndex(letter)));
        std::int64_t count = -1;
        double share = -1;
        std::from_chars(line.data() + firstComma + 1, line.data() + secondComma, count);
        std::from_chars(line.data() + secondComma + 1, line.data() + line.size(), share);
        EXPECT_EQ(count, expected[static_cast<std::size_t>(letter - 1)]) << line;
        EXPECT_EQ(share, TableShare(count, letterTotal)) << line;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "misc," + std::to_string(expected.back()) + ",");
    EXPECT_TRUE(csv.out.ends_with(",\n")) << "every line ends as the text report's do";
    EXPECT_EQ(csv.out.find('\r'), std::string::npos);
    EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
}  // namespace tallywick::cli
