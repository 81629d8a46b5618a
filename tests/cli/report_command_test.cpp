#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "analysis/analysis_report.h"
#include "analysis/letter_tally.h"
#include "tests/cli/program_run.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;

// The clipboard report of a text, each line ending in "\n".
std::string ReportWithLineFeeds(std::u16string_view text) {
    const LetterCounts counts = TallyLetters(text, [](std::int32_t) {});
    std::string report = BuildAnalysisReport(counts, LetterTotal(CharacterLength(text), counts));
    std::string lines;
    for (char c : report) {
        if (c != '\r') {
            lines += c;
        }
    }
    return lines + "\n";
}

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

struct InputCase {
    const char* name;
    std::string before;  // what comes in front of the program
    std::string arguments;
};

class ReportOfTheWorkedExample : public testing::TestWithParam<InputCase> {};

// Files are written to the current folder of the run: a.txt "Aa", b.txt
// " b!" with a UTF-8 byte-order mark, whole.txt "Aa b!".
TEST_P(ReportOfTheWorkedExample, IsTheSameWhereverTheTextComesFrom) {
    TemporaryFolder folder;
    folder.Write("a.txt", "Aa");
    folder.Write("b.txt", "\xEF\xBB\xBF b!");
    folder.Write("whole.txt", "Aa b!");
    const ProgramRun run = RunProgram(
        GetParam().arguments, "cd " + Quoted(folder.Path().string()) + " && " + GetParam().before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReportWithLineFeeds(u"Aa b!"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReportOfTheWorkedExample,
    testing::Values(InputCase{"OneFile", "", "--report whole.txt"},
                    InputCase{"StandardInput", "printf 'Aa b!' |", "--report"},
                    InputCase{"StandardInputAsDash", "printf 'Aa b!' |", "--report -"},
                    InputCase{"SeveralFilesInOrder", "", "--report a.txt b.txt"},
                    InputCase{"FileAndStandardInput", "printf ' b!' |", "--report a.txt -"},
                    InputCase{"OptionsAfterTheFiles", "", "whole.txt --format text --report"},
                    InputCase{"FileNamedLikeAnOption", "cp whole.txt ./--x &&", "--report -- --x"}),
    testing_rows::RowName<InputCase>);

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

struct FailureCase {
    const char* name;
    std::string arguments;
    int status;
    std::string err;  // what standard error begins with
};

class ProgramRefuses : public testing::TestWithParam<FailureCase> {};

// In a folder holding good.txt and the folder sub; nothing goes to standard
// output, so no partial report either.
TEST_P(ProgramRefuses, WithAMessageAndItsStatus) {
    TemporaryFolder folder;
    folder.Write("good.txt", "Aa b!");
    std::filesystem::create_directory(folder.Path() / "sub");
    const ProgramRun run =
        RunProgram(GetParam().arguments, "cd " + Quoted(folder.Path().string()) + " &&");
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_TRUE(run.err.starts_with(GetParam().err)) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ProgramRefuses,
    testing::Values(FailureCase{"MissingFile", "--report good.txt missing.txt", 2,
                                "tallywick: missing.txt: File not found\n"},
                    FailureCase{"MissingFolder", "--report nowhere/x.txt good.txt", 2,
                                "tallywick: nowhere/x.txt: Path not found\n"},
                    FailureCase{"Folder", "--report sub", 2,
                                "tallywick: sub: Path/File access error\n"},
                    FailureCase{"Device", "--report /dev/null", 2,
                                "tallywick: /dev/null: Path/File access error\n"},
                    FailureCase{"ReadThatFails", "--report good.txt /proc/self/mem", 2,
                                "tallywick: /proc/self/mem: Device I/O error\n"},
                    FailureCase{"UnknownOption", "--bogus good.txt", 2,
                                "tallywick: unknown option '--bogus'.\nUsage: tallywick"},
                    FailureCase{"UnknownFormat", "--report --format xml good.txt", 2,
                                "tallywick: unknown format 'xml'"},
                    FailureCase{"FormatWithoutReport", "--format json good.txt", 2,
                                "tallywick: --format goes with --report."}),
    testing_rows::RowName<FailureCase>);

TEST(Program, HelpAndVersionGoToStandardOutputWithoutADisplay) {
    const ProgramRun help = RunProgram("--help", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: tallywick [FILE...]\n"));
    EXPECT_NE(help.out.find("--report"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);

    const ProgramRun version = RunProgram("--version", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("tallywick ") + TALLYWICK_VERSION + "\n");
}

#ifdef TALLYWICK_HAS_WINDOWS
TEST(Program, WithoutAUsableDisplaySaysSoInOneSentence) {
    const std::string noToolkitChoice = "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY";
    for (const std::string& display :
         {std::string("-u DISPLAY"), std::string("DISPLAY=:99"),
          std::string("DISPLAY=:99 WAYLAND_DISPLAY=tallywick-nowhere")}) {
        const ProgramRun run = RunProgram("", noToolkitChoice + " " + display);
        EXPECT_EQ(run.status, 1) << display;
        EXPECT_TRUE(run.err.starts_with("Tallywick needs a graphical display")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos);
    }
}
#else
TEST(Program, WithoutTheWindowsSaysTheyAreNotBuiltIn) {
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("tallywick: the windows are not built into this program"));
}
#endif

}  // namespace
}  // namespace tallywick::cli
