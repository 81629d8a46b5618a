// The command line's report against the window's import and Analyse of the
// same files, through substitute windows: letters and shares must agree.
// Only the misc count may differ, since the import adds line breaks and
// drops the separating commas and quotes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "commands/analysis_run.h"
#include "commands/text_file_import.h"
#include "tests/cli/program_run.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;

// Stands in for both windows at once: whatever the import puts in the text box through
// ReplaceInputText is what RunAnalysis later reads through ReadInputText, and the report that
// Analyse copies to the clipboard is kept here for comparison.
class SubstituteWindow final : public ImportWindow, public WindowOperations {
public:
    OpenDialog& WinCommon() override { return dialog_; }
    std::u16string_view ReadInputText() override { return text_; }
    bool ReplaceInputText(std::u16string text) override {
        text_ = std::move(text);
        return true;
    }
    // The box reports the largest capacity a uint64_t can hold, so no file in these cases is too
    // long for it.
    std::uint64_t TextBoxCapacity() override { return std::numeric_limits<std::uint64_t>::max(); }
    // Runs the work at once on the calling thread, so any work handed to it has finished before
    // this returns and the next step sees its result.
    bool WorkInBackground(const std::function<void(WorkProgress&)>& work) override {
        WorkProgress progress;
        work(progress);
        return true;
    }
    // Only the prompt is kept; the test counts one message per imported file and reads the last
    // one.
    void ShowMessage(const std::string& prompt, MessageStyle, const std::string&) override {
        messages_.push_back(prompt);
    }
    void SetProgressRange(float, float) override {}
    void SetProgressValue(float) override {}
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void ShowResults(const ResultRows&) override {}

    const std::string& Clipboard() const { return clipboard_; }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    ChosenFile dialog_{""};
    std::u16string text_;
    std::string clipboard_;
    std::vector<std::string> messages_;
};

// The report without its misc line, each line ending in "\n".
std::string LettersAndShares(const std::string& report) {
    std::string lines;
    // Cuts the report where its misc line begins; a report without that line gives npos, and
    // substr then keeps all of it. Carriage returns are dropped so lines ending in \r\n and in \n
    // compare equal.
    for (char c : report.substr(0, report.find("Misc Chrs:"))) {
        if (c != '\r') {
            lines += c;
        }
    }
    return lines;
}

struct FilesCase {
    const char* name;
    std::vector<std::string> files;
};

class ReportOfFiles : public testing::TestWithParam<FilesCase> {};

TEST_P(ReportOfFiles, HasTheLettersAndSharesOfImportAndAnalyse) {
    TemporaryFolder folder;
    SubstituteWindow window;
    std::string arguments = "--report";
    // Each file is imported into the window and named on the command line in the same order, so
    // both sides count the same texts.
    for (std::size_t k = 0; k < GetParam().files.size(); ++k) {
        const std::string path = folder.Write("file" + std::to_string(k), GetParam().files[k]);
        ChosenFile chosen(path);
        ImportTextFile(window, chosen);
        arguments += " " + Quoted(path);
    }
    RunAnalysis(window);
    // One message per file, the last one saying its import succeeded, shows that every file
    // reached the text box before Analyse ran.
    ASSERT_EQ(window.Messages().size(), GetParam().files.size());
    EXPECT_TRUE(window.Messages().back().ends_with("has been imported sucessfully"));

    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(LettersAndShares(run.out), LettersAndShares(window.Clipboard()));
}

// Lengths are passed to std::string where the bytes hold zeros, because a C string would end at
// the first zero; the two UTF-16 cases keep 20 and 12 bytes, their byte-order marks included.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ReportOfFiles,
    testing::Values(
        FilesCase{"Utf8WithItemsAndQuotes",
                  {"The \"quick, brown\" fox,\r\njumps over\nthe lazy dog.\r\nna\xC3\xAFve "
                   "caf\xC3\xA9 \xF0\x9F\x98\x80\r\n"}},
        FilesCase{"Windows1252", {"Caf\xE9, \x93quoted\x94 r\xE9sum\xE9\r\n\x80 99\r\n"}},
        FilesCase{"Utf8WithAStrayByte", {"na\xC3\xAFve caf\xC3\xA9 \xA3 costs, a lot"}},
        FilesCase{"Utf16LittleEndianWithSurrogates",
                  {std::string("\xFF\xFE"
                               "A\0b\0,\0\x3D\xD8\x00\xDE\r\0\n\0z\0\x00\xDC",
                               20)}},
        FilesCase{"Utf16BigEndian", {std::string("\xFE\xFF\0H\0i\0,\0 \x20\xAC", 12)}},
        FilesCase{"SeveralFilesEachWithItsOwnMark",
                  {"\xEF\xBB\xBFone, two", std::string("\xFF\xFEq\0", 4), "plain\r\nlast"}}),
    testing_rows::RowName<FilesCase>);

}  // namespace
}  // namespace tallywick::cli
