#include "report/analysis_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "counting/letter_tally.h"

namespace tallywick {
namespace {

std::string ReportOf(std::u16string_view text) {
    const LetterCounts counts = TallyLetters(text, [](std::int32_t) {});
    return BuildAnalysisReport(counts, LetterTotal(CharacterLength(text), counts));
}

std::size_t CrLfPairs(const std::string& text) {
    std::size_t pairs = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++pairs;
    }
    return pairs;
}

TEST(AnalysisReport, WorkedExampleByteForByte) {
    const std::string expected =
        "Ltr  #\t  %\t\tLtr #\t  %\r\n"
        "======================================\r\n"
        "\r\n"
        "Aa: 2\t 66.66\t\tNn: 0\t 0\r\n"
        "Bb: 1\t 33.33\t\tOo: 0\t 0\r\n"
        "Cc: 0\t 0\t\tPp: 0\t 0\r\n"
        "Dd: 0\t 0\t\tQq: 0\t 0\r\n"
        "Ee: 0\t 0\t\tRr: 0\t 0\r\n"
        "Ff: 0\t 0\t\tSs: 0\t 0\r\n"
        "Gg: 0\t 0\t\tTt: 0\t 0\r\n"
        "Hh: 0\t 0\t\tUu: 0\t 0\r\n"
        "Ii: 0\t 0\t\tVv: 0\t 0\r\n"
        "Jj: 0\t 0\t\tWw: 0\t 0\r\n"
        "Kk: 0\t 0\t\tXx: 0\t 0\r\n"
        "Ll: 0\t 0\t\tYy: 0\t 0\r\n"
        "Mm: 0\t 0\t\tZz: 0\t 0\r\n"
        "Misc Chrs: 2";
    const std::string report = ReportOf(u"Aa b!");
    EXPECT_EQ(report, expected);
    EXPECT_EQ(report.size(), 345u);
    EXPECT_EQ(CrLfPairs(report), 16u);
}

TEST(AnalysisReport, ALetterThatIsEveryLetterHasTheOnlyNonZeroShare) {
    const std::string report = ReportOf(u"zZz\r\nZ");
    EXPECT_NE(report.find("Mm: 0\t 0\t\tZz: 4\t 100\r\nMisc Chrs: 2"), std::string::npos);
    EXPECT_EQ(std::count(report.begin(), report.end(), '%'), 2);
    EXPECT_EQ(report.find("100"), report.rfind("100"));
}

TEST(AnalysisReport, ShowsTheTruncatedShareAndUnpaddedCounts) {
    std::u16string text(57, u'q');
    text.append(43, u'r');
    text += u"1234567890";
    const std::string report = ReportOf(text);
    EXPECT_NE(report.find("Dd: 0\t 0\t\tQq: 57\t 56.99\r\n"), std::string::npos);
    EXPECT_NE(report.find("Ee: 0\t 0\t\tRr: 43\t 43\r\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("Misc Chrs: 10"));
}

TEST(AnalysisReport, TextWithoutLettersGivesZeroSharesNotNaN) {
    const std::string report = ReportOf(u"123 !?\r\n");
    EXPECT_NE(report.find("Aa: 0\t 0\t\tNn: 0\t 0\r\n"), std::string::npos);
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_TRUE(report.ends_with("Misc Chrs: 8"));
    EXPECT_EQ(CrLfPairs(report), 16u);
}

}  // namespace
}  // namespace tallywick
