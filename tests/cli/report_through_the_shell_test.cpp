// The program run as a POSIX shell runs it: pipes, FIFOs, devices,
// redirections and the environment a display depends on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/program_run.h"
#include "tests/cli/report_lines.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;

struct InputCase {
    const char* name;
    std::string before;     // in front of the program: a pipe, a FIFO's writer
    std::string arguments;  // after it, redirections too
    int status;
    std::string err;  // all of standard error
};

class ReportRun : public testing::TestWithParam<InputCase> {};

// In a folder holding a.txt "Aa", b.txt " b!" with a UTF-8 byte-order mark,
// whole.txt "Aa b!" and the folder sub. A run that succeeds writes the
// report of "Aa b!"; one that fails writes nothing to standard output, so no
// partial report either.
TEST_P(ReportRun, ReportsTheWorkedExampleOrTellsWhyNot) {
    TemporaryFolder folder;
    folder.Write("a.txt", "Aa");
    folder.Write("b.txt", "\xEF\xBB\xBF b!");
    folder.Write("whole.txt", "Aa b!");
    std::filesystem::create_directory(folder.Path() / "sub");
    const ProgramRun run = RunProgram(
        GetParam().arguments, "cd " + Quoted(folder.Path().string()) + " && " + GetParam().before);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, GetParam().status == 0 ? ReportWithLineFeeds(u"Aa b!") : "");
    EXPECT_EQ(run.err, GetParam().err);
}

// The FIFO's writer leaves the output of the run alone, and gives up if the
// program never opens the FIFO.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReportRun,
    testing::Values(
        InputCase{"RegularFile", "", "--report whole.txt", 0, ""},
        InputCase{"PipeOnStandardInput", "printf 'Aa b!' |", "--report", 0, ""},
        InputCase{"StandardInputAsDash", "printf 'Aa b!' |", "--report -", 0, ""},
        InputCase{"SeveralFilesInOrder", "", "--report a.txt b.txt", 0, ""},
        InputCase{"FileAndStandardInput", "printf ' b!' |", "--report a.txt -", 0, ""},
        // Read to its end where first named, standard input gives nothing
        // more; on several threads too, pipe or file.
        InputCase{"StandardInputTwiceOnThreeThreads", "printf 'Aa b!' |", "--report --jobs 3 - -",
                  0, ""},
        InputCase{"FileOnStandardInputTwiceOnThreeThreads", "", "--report --jobs 3 - - <whole.txt",
                  0, ""},
        InputCase{"OptionsAfterTheFiles", "", "whole.txt --format text --report", 0, ""},
        InputCase{"FileNamedLikeAnOption", "cp whole.txt ./--x &&", "--report -- --x", 0, ""},
        InputCase{"Fifo",
                  "mkfifo fifo && (timeout 10 sh -c \"printf 'Aa b!' >fifo\" &) >/dev/null 2>&1 &&",
                  "--report fifo", 0, ""},
        InputCase{"DevStdin", "printf 'Aa b!' |", "--report /dev/stdin", 0, ""},
        InputCase{"ProcessSubstitution", R"(bash -c '"$0" "$@" <(printf "Aa b!")')", "--report", 0,
                  ""},
        InputCase{"CharacterDevice", "", "--report whole.txt /dev/null", 0, ""},
        InputCase{"MissingFile", "", "--report whole.txt missing.txt", 2,
                  "tallywick: missing.txt: File not found\n"},
        InputCase{"MissingFolder", "", "--report nowhere/x.txt whole.txt", 2,
                  "tallywick: nowhere/x.txt: Path not found\n"},
        InputCase{"FolderAsAName", "", "--report whole.txt sub", 2,
                  "tallywick: sub: Path/File access error (Is a directory)\n"},
        InputCase{"FolderOnStandardInput", "", "--report whole.txt - <sub", 2,
                  "tallywick: standard input: Path/File access error (Is a directory)\n"},
        InputCase{"ReadThatFails", "", "--report whole.txt /proc/self/mem", 2,
                  "tallywick: /proc/self/mem: Device I/O error (Input/output error)\n"},
        InputCase{"NameWithControlCharacters", "",
                  R"name(--report "$(printf 'a\tb\nc\033[2J\302\233.txt')")name", 2,
                  "tallywick: a\\tb\\nc\\x1b[2J\\xc2\\x9b.txt: File not found\n"},
        InputCase{"NameWithBytesOutsideUtf8", "",
                  R"name(--report "$(printf 'caf\303\251\233[2J\205\377.txt')")name", 2,
                  "tallywick: caf\u00e9\\x9b[2J\\x85\\xff.txt: File not found\n"},
        InputCase{"ReportToAFullDevice", "", "--report whole.txt >/dev/full", 1,
                  "tallywick: write error: No space left on device\n"},
        InputCase{"HelpToAFullDevice", "", "--help >/dev/full", 1,
                  "tallywick: write error: No space left on device\n"}),
    testing_rows::RowName<InputCase>);

TEST(Program, HelpAndVersionGoToStandardOutputWithoutADisplay) {
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun help = RunProgram(option, "env -u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.err, "") << option;
        EXPECT_TRUE(help.out.starts_with("Usage: tallywick [FILE...]\n")) << option;
        EXPECT_NE(help.out.find("--report"), std::string::npos) << option;
        EXPECT_NE(help.out.find("Exit status"), std::string::npos) << option;
    }
    for (const char* option : {"--version", "-V"}) {
        const ProgramRun version = RunProgram(option, "env -u DISPLAY -u WAYLAND_DISPLAY");
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, std::string("tallywick ") + TALLYWICK_VERSION + "\n") << option;
    }
}

// A file of the system that says its size is 0 and holds text all the same
// is read to its end on several threads too.
TEST(ReportOnThreads, ReadsAFileWhoseSizeIsNotItsLength) {
    const ProgramRun oneThread = RunProgram("--report --jobs 1 /proc/version");
    const ProgramRun threeThreads = RunProgram("--report --jobs 3 /proc/version");
    EXPECT_EQ(threeThreads.status, 0);
    EXPECT_FALSE(threeThreads.out.ends_with("\nMisc Chrs: 0\n"));
    EXPECT_EQ(threeThreads.out, oneThread.out);
}

// Counted in parts with positioned reads, a file on standard input is left
// at its end all the same, as one thread reading it through leaves it for
// the next program.
TEST(ReportOnThreads, LeavesAFileOnStandardInputAtItsEnd) {
    TemporaryFolder folder;
    // Large enough for two parts.
    folder.Write("long.txt", std::string(9 << 20, 'a') + "\n");
    const ProgramRun run = RunProgram("--report --jobs 2 - >/dev/null; wc -c; } <long.txt",
                                      "cd " + Quoted(folder.Path().string()) + " && {");
    EXPECT_EQ(run.out, "0\n");
}

#ifdef TALLYWICK_HAS_WINDOWS
struct StartCase {
    const char* name;
    std::string before;  // the environment
    std::string arguments;
    std::string err;
};

class ProgramWithoutADisplay : public testing::TestWithParam<StartCase> {};

// Nothing answers at :99, nor at the Wayland socket tallywick-nowhere.
TEST_P(ProgramWithoutADisplay, SaysSoInOneSentence) {
    const ProgramRun run = RunProgram(GetParam().arguments, "env " + GetParam().before);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Tallywick needs a graphical display, and " + GetParam().err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Displays, ProgramWithoutADisplay,
    testing::Values(
        StartCase{"NoneNamed", "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY", "",
                  "none is available (DISPLAY and WAYLAND_DISPLAY are not set)."},
        StartCase{"X11Chosen", "-u QT_QPA_PLATFORM -u DISPLAY", "-platform xcb",
                  "none is available (DISPLAY is not set)."},
        StartCase{"X11NotAnswering", "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:99", "",
                  "the display :99 cannot be reached."},
        StartCase{"DisplayNamedByOption", "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY",
                  "-display :99", "the display :99 cannot be reached."},
        StartCase{"DisplayOptionOverTheVariable",
                  "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:98", "--display :99",
                  "the display :99 cannot be reached."},
        StartCase{"NeitherAnswering",
                  "-u QT_QPA_PLATFORM DISPLAY=:99 WAYLAND_DISPLAY=tallywick-nowhere", "",
                  "neither the display :99 nor the display tallywick-nowhere can be reached."},
        StartCase{"WaylandChosen", "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tallywick-nowhere", "",
                  "the display tallywick-nowhere cannot be reached."}),
    testing_rows::RowName<StartCase>);

class ProgramWhoseToolkitCannotStart : public testing::TestWithParam<StartCase> {};

// The toolkit's own messages name the cause; the program adds one sentence
// and ends without the toolkit's abort.
TEST_P(ProgramWhoseToolkitCannotStart, TellsTheToolkitsMessages) {
    const ProgramRun run = RunProgram(GetParam().arguments, "env " + GetParam().before);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with(
        "\nTallywick could not start its window toolkit, for the reason given above.\n"))
        << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, ProgramWhoseToolkitCannotStart,
    testing::Values(StartCase{"NamedInTheEnvironment", "QT_QPA_PLATFORM=nosuch", "",
                              "platform plugin \"nosuch\""},
                    StartCase{"NamedOnTheCommandLine", "-u QT_QPA_PLATFORM",
                              "-platform nosuch a.txt", "platform plugin \"nosuch\""},
                    // A framebuffer platform without its device finds out only
                    // when the first window is shown.
                    StartCase{"NoScreenAtTheFirstWindow", "-u QT_QPA_PLATFORM",
                              "-platform linuxfb:fb=/dev/tallywick-nowhere",
                              "no screens available"}),
    testing_rows::RowName<StartCase>);
#endif

}  // namespace
}  // namespace tallywick::cli
