#include "cli/parallel_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;
using namespace std::string_literals;

// Lines that put a line feed beside each thing one pass must see whole.
std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) {
        text += line;
    }
    return text;
}

struct AwkwardFile {
    const char* name;
    std::string bytes;
};

const AwkwardFile kAwkwardFiles[] = {
    {"Utf8Sequences", Repeated("caf\xC3\xA9\n\xF0\x9F\x98\x80\n\xCC\x81th\n", 9)},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + Repeated("na\xC3\xAFve\n\n\xE2\x80\x9C\n", 7)},
    {"Windows1252Pairs", Repeated("\x84Spa\xDF\x93\n\xDF\x93\n\xE9t\xE9\r\n", 8)},
    {"Utf16SurrogatePairs", "\xFF\xFE"s + Repeated("a\0\n\0\x3D\xD8\x00\xDE\n\0\x01\x03"s, 9)},
    {"Utf16BigEndian", "\xFE\xFF"s + Repeated("\0a\0\n\xD8\x3D\xDE\x00\0\n"s, 9) + "x"},
    {"Empty", ""},
    {"SmallerThanTheJobs", "a"},
};

class ParallelReport : public testing::TestWithParam<AwkwardFile> {};

// Parts as small as one byte, so that every job count cuts the file at
// other line feeds; each report equals the one-thread report byte for byte.
TEST_P(ParallelReport, EqualsTheOneJobReport) {
    TemporaryFolder folder;
    const std::string file = folder.Write("awkward.txt", GetParam().bytes);
    std::string current;
    const std::vector<CheckedInput> inputs = CheckInputs({file, file}, current);
    for (const LetterMode mode : {LetterMode::AToZ, LetterMode::AllLetters}) {
        const ProgramRun oneJob =
            RunProgram("--report --jobs 1 --format json --letters " +
                       std::string(LetterModeName(mode)) + " " + Quoted(file) + " " + Quoted(file));
        ASSERT_EQ(oneJob.status, 0) << oneJob.err;
        for (const unsigned jobs : {2u, 3u, 7u}) {
            ProgressLine progress(nullptr, std::nullopt);
            CountRequest request;
            request.mode = mode;
            request.countPairs = true;
            request.jobs = jobs;
            request.smallestPart = 1;
            const CountedText counted = CountInParallel(inputs, request, progress, current);
            EXPECT_EQ(JsonReport(counted), oneJob.out) << jobs << " jobs, " << LetterModeName(mode);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ParallelReport, testing::ValuesIn(kAwkwardFiles),
                         testing_rows::RowName<AwkwardFile>);

TEST(ParallelReportRun, OfAFailingInputNamesTheFirstThatFailed) {
    TemporaryFolder folder;
    const std::string good = folder.Write("good.txt", "Aa b!\n");
    std::filesystem::create_directory(folder.Path() / "sub");
    const std::string sub = (folder.Path() / "sub").string();
    ProgressLine progress(nullptr, std::nullopt);
    std::string current;
    CountRequest request;
    request.jobs = 3;
    // A folder that took the place of a file after the look at the names.
    const std::vector<CheckedInput> inputs = {
        {good, FilePart{0, 6}}, {sub, std::nullopt}, {good, FilePart{0, 6}}};
    EXPECT_THROW(CountInParallel(inputs, request, progress, current), std::exception);
    EXPECT_EQ(current, sub);
}

}  // namespace
}  // namespace tallywick::cli
