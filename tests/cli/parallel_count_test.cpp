#include "counting/count_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "cli/checked_inputs.h"
#include "cli/input_names.h"
#include "cli/report_command.h"
#include "report/report_output.h"
#include "tests/cli/program_run.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"
#include "text/failed_input.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;
using namespace std::string_literals;

std::unique_ptr<InputSource> OpenFile(const CountInput& input) {
    return std::make_unique<ShellInput>(OpenNamedInput(input.name));
}

void NoProgress(std::uint64_t) {}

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
    const std::vector<CountInput> inputs = CheckInputs({file, file});
    for (const LetterMode mode : {LetterMode::AToZ, LetterMode::AllLetters}) {
        const ProgramRun oneJob =
            RunProgram("--report --jobs 1 --format json --letters " +
                       std::string(LetterModeName(mode)) + " " + Quoted(file) + " " + Quoted(file));
        ASSERT_EQ(oneJob.status, 0) << oneJob.err;
        for (const unsigned jobs : {2u, 3u, 7u}) {
            CountRequest request;
            request.mode = mode;
            request.countPairs = true;
            request.jobs = jobs;
            request.smallestPart = 1;
            const CountedText counted =
                ReportFigures(CountInputs(inputs, request, OpenFile, NoProgress), mode);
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
    // A folder that took the place of a file after the look at the names.
    const std::vector<CountInput> inputs = {
        {good, FilePart{0, 6}}, {sub, std::nullopt}, {good, FilePart{0, 6}}};
    for (const unsigned jobs : {1u, 3u}) {
        CountRequest request;
        request.jobs = jobs;
        try {
            CountInputs(inputs, request, OpenFile, NoProgress);
            ADD_FAILURE() << "a folder was counted";
        } catch (const FailedInput& failed) {
            EXPECT_EQ(failed.Name(), sub) << jobs << " jobs";
        }
    }
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// With too little address space for every thread's stack, the threads that
// did start are waited for and the count says why it stopped, rather than
// ending the program.
TEST(ParallelReportRun, ThatCannotStartItsThreadsSaysSo) {
    TemporaryFolder folder;
    const std::string file = folder.Write("lines.txt", Repeated("a\n", 1 << 16));
    const std::vector<CountInput> inputs = CheckInputs({file});
    EXPECT_EXIT(
        {
            // Room for the program as it stands and a few stacks of 8 MiB.
            rlimit room{};
            getrlimit(RLIMIT_AS, &room);
            std::ifstream status("/proc/self/status");
            std::string line;
            std::uint64_t used = 0;
            while (std::getline(status, line)) {
                if (line.rfind("VmSize:", 0) == 0) {
                    used = std::stoull(line.substr(7)) * 1024;
                }
            }
            room.rlim_cur = used + (64 << 20);
            setrlimit(RLIMIT_AS, &room);
            CountRequest request;
            request.jobs = 4096;
            request.smallestPart = 1;
            try {
                CountInputs(inputs, request, OpenFile, NoProgress);
            } catch (const std::runtime_error& failure) {
                std::exit(std::string(failure.what()).starts_with("cannot start") ? 3 : 4);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
}
#endif

}  // namespace
}  // namespace tallywick::cli
