#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "counting/letter_tally.h"
#include "report/analysis_report.h"
#include "tests/cli/program_run.h"
#include "tests/cli/report_lines.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;

TEST(Report, WorkedExampleIsTheClipboardReportWithALineFeedAfterEveryLine) {
    TemporaryFolder folder;
    const ProgramRun run = RunProgram("--report " + Quoted(folder.Write("example.txt", "Aa b!")));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReportWithLineFeeds(u"Aa b!"));
    EXPECT_TRUE(run.out.starts_with("Ltr  #\t  %\t\tLtr #\t  %\n======"));
    EXPECT_NE(run.out.find("\nAa: 2\t 66.66\t\tNn: 0\t 0\n"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("\nMisc Chrs: 2\n"));
}

// A character split by the border of the program's 1 MiB reads, and a
// stray byte as the very last byte of the file.
TEST(Report, CountsAcrossReadBordersAndAStrayLastByte) {
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::string bytes(kChunk - 1, 'a');
    bytes += "\xC3\xA9";  // e acute, across the border
    bytes += std::string(kChunk / 2, 'b');
    bytes += "\xA3";  // a lone byte: a code page 1252 pound sign
    TemporaryFolder folder;
    const ProgramRun run = RunProgram("--report " + Quoted(folder.Write("big.txt", bytes)));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Aa: 1048575\t 66.66\t\t"), std::string::npos);
    EXPECT_NE(run.out.find("Bb: 524288\t 33.33\t\t"), std::string::npos);
    EXPECT_TRUE(run.out.ends_with("Misc Chrs: 2\n"));
}

double NumberAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    double value = -1;
    if (at != std::string::npos) {
        const char* start = text.data() + at + key.size();
        std::from_chars(start, text.data() + text.size(), value);
    }
    return value;
}

TEST(Report, JsonGivesTheFiguresAndSharesThatReadBackExactly) {
    TemporaryFolder folder;
    const ProgramRun run =
        RunProgram("--report --format json " + Quoted(folder.Write("example.txt", "Aa b!")));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(NumberAfter(run.out, "\"characters\": "), 5);
    EXPECT_EQ(NumberAfter(run.out, "\"letters\": "), 3);
    EXPECT_NE(run.out.find("\"counts\": {\"A\": 2, \"B\": 1, \"C\": 0"), std::string::npos);
    EXPECT_NE(run.out.find("\"Z\": 0, \"misc\": 2}"), std::string::npos);
    EXPECT_EQ(NumberAfter(run.out, "\"reportShares\": {\"A\": "), ReportShare(2, 3));
    EXPECT_EQ(NumberAfter(run.out, "\"tableShares\": {\"A\": "), TableShare(2, 3));
    EXPECT_EQ(NumberAfter(run.out, "\"tableShares\": {\"A\": 66.66666666666666, \"B\": "),
              TableShare(1, 3));
    EXPECT_TRUE(run.out.starts_with("{\n") && run.out.ends_with("}\n"));
}

TEST(Report, JsonEndsWithTheCluesForBreakingACipher) {
    TemporaryFolder folder;
    const ProgramRun small =
        RunProgram("--report --format json " + Quoted(folder.Write("small.txt", "Aa b!")));
    EXPECT_TRUE(
        small.out.ends_with("  \"indexOfCoincidence\": 0.3333333333333333,\n"
                            "  \"closestLanguage\": null,\n"
                            "  \"caesarShift\": null,\n"
                            "  \"cipherKind\": \"tooShort\",\n"
                            "  \"vigenere\": null,\n"
                            "  \"substitution\": null,\n"
                            "  \"periodIndexes\": {},\n"
                            "  \"pairs\": {\"AA\": 1}\n}\n"))
        << small.out;

    // English of my own, every letter moved three places on.
    std::string shifted =
        "When the last train had gone, the station master locked the waiting room, "
        "watered the geraniums along the platform and walked home under the bright "
        "stars, thinking about the letter his daughter had sent from the coast.";
    for (char& c : shifted) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>('a' + (c - 'a' + 3) % 26);
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>('A' + (c - 'A' + 3) % 26);
        }
    }
    const ProgramRun cipher =
        RunProgram("--report --format json " + Quoted(folder.Write("cipher.txt", shifted)));
    EXPECT_NE(cipher.out.find("  \"closestLanguage\": null,\n"
                              "  \"caesarShift\": {\"shift\": 3, \"language\": \"English\", "
                              "\"chiSquared\": "),
              std::string::npos)
        << cipher.out;
    EXPECT_NE(cipher.out.find("\"WK\": "), std::string::npos) << "TH shifted";
}

// "Été, e" + combining acute + " straße": É three times, ß once.
constexpr const char* kAccented =
    "\xC3\x89t\xC3\xA9, e\xCC\x81 stra\xC3\x9F"
    "e";

TEST(Report, LettersAzIsTheReportAsItAlwaysWas) {
    TemporaryFolder folder;
    const std::string file = Quoted(folder.Write("accented.txt", kAccented));
    for (const char* format : {"text", "json", "csv"}) {
        const std::string report = std::string("--report --format ") + format + " " + file;
        EXPECT_EQ(RunProgram(report + " --letters az").out, RunProgram(report).out) << format;
    }
}

TEST(Report, EveryLetterFollowsZInEachFormat) {
    TemporaryFolder folder;
    const std::string file = Quoted(folder.Write("accented.txt", kAccented));
    const ProgramRun text = RunProgram("--report --letters all " + file);
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.ends_with("\nMisc Chrs: 3\n\xC3\x89: 3\t 30\n\xC3\x9F: 1\t 10\n"))
        << text.out;
    EXPECT_NE(text.out.find("\nAa: 1\t 10\t"), std::string::npos) << "shares of all letters";

    const ProgramRun csv = RunProgram("--report --format=csv --letters=all " + file);
    EXPECT_TRUE(csv.out.ends_with("\nZ,0,0\n\xC3\x89,3,30\n\xC3\x9F,1,10\nmisc,3,\n")) << csv.out;

    const ProgramRun json = RunProgram("--report --format json --letters all " + file);
    EXPECT_EQ(NumberAfter(json.out, "\"characters\": "), 14) << "as read, before normalising";
    EXPECT_EQ(NumberAfter(json.out, "\"letters\": "), 10);
    EXPECT_NE(
        json.out.find("\"misc\": 3},\n  \"otherLetters\": {\"\xC3\x89\": 3, \"\xC3\x9F\": 1},\n"),
        std::string::npos)
        << json.out;

    const ProgramRun folded = RunProgram("--report --format json --letters folded " + file);
    EXPECT_NE(folded.out.find("\"E\": 4,"), std::string::npos) << folded.out;
    EXPECT_NE(folded.out.find("\"S\": 3,"), std::string::npos) << "\xC3\x9F as SS";
    EXPECT_NE(folded.out.find("\"otherLetters\": {},"), std::string::npos);
}

struct UsageCase {
    const char* name;
    std::string arguments;
    std::string err;  // what standard error begins with; the usage follows
};

class UsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, IsToldWithTheUsageAndStatus2) {
    const ProgramRun run = RunProgram(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with(GetParam().err)) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, UsageError,
    testing::Values(UsageCase{"UnknownOption", "--bogus good.txt",
                              "tallywick: unknown option '--bogus'.\nUsage: tallywick"},
                    UsageCase{"UnknownFormat", "--report --format xml good.txt",
                              "tallywick: unknown format 'xml'"},
                    UsageCase{"UnknownWayOfCounting", "--report --letters latin good.txt",
                              "tallywick: unknown way of counting letters 'latin'"},
                    UsageCase{"LettersWithoutReport", "--letters all good.txt",
                              "tallywick: --letters goes with --report."},
                    UsageCase{"NoJobs", "--report --jobs 0 good.txt",
                              "tallywick: --jobs takes a whole number from 1 to 1024, not '0'."},
                    UsageCase{"JobsWithoutReport", "--jobs=2 good.txt",
                              "tallywick: --jobs goes with --report."},
                    UsageCase{"FormatWithoutReport", "--format json good.txt",
                              "tallywick: --format goes with --report or --sum."}),
    testing_rows::RowName<UsageCase>);

#ifndef TALLYWICK_HAS_WINDOWS
TEST(Program, WithoutTheWindowsSaysTheyAreNotBuiltIn) {
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("tallywick: the windows are not built into this program"));
}
#endif

}  // namespace
}  // namespace tallywick::cli
