/*
 * Checks how RunAnalysis uses the window operations, through a recorder that writes one line per
 * call. A full run reads the text, sets a progress range from 0 to its length, sets one progress
 * value per character, copies the report to the clipboard and shows the result rows. Empty text
 * gives only a warning. A Failure thrown by an operation ends the run and passes out of
 * RunAnalysis.
 */
#include "commands/analysis_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/failure.h"

namespace tallywick {
namespace {

// Records every call the run makes, in order, as one line each.
class RecordingWindows : public WindowOperations {
public:
    explicit RecordingWindows(std::u16string text) : text_(std::move(text)) {}

    std::u16string_view ReadInputText() override {
        calls.push_back("ReadInputText");
        return text_;
    }
    void ShowMessage(const std::string& prompt, MessageStyle style,
                     const std::string& title) override {
        // The style is recorded as its number, so the expected lines compare it as text.
        calls.push_back("ShowMessage " + prompt + "|" + std::to_string(static_cast<int>(style)) +
                        "|" + title);
    }
    void SetProgressRange(float minimum, float maximum) override {
        calls.push_back("SetProgressRange " + std::to_string(minimum) + " " +
                        std::to_string(maximum));
    }
    void SetProgressValue(float value) override {
        calls.push_back("SetProgressValue " + std::to_string(value));
    }
    void SetClipboardText(const std::string& text) override {
        calls.push_back("SetClipboardText");
        // The call is recorded before the throw, so the record shows the run reached the
        // clipboard.
        if (failClipboard) {
            throw Failure(521, "Can't open Clipboard");
        }
        clipboard = text;
    }
    void ShowResults(const ResultRows& shown) override {
        calls.push_back("ShowResults");
        rows = shown;
    }

    // Every call in order, one line each; tests compare it with FullRunCalls.
    std::vector<std::string> calls;
    std::string clipboard;
    ResultRows rows;
    // When set, SetClipboardText throws Failure 521 instead of keeping the text.
    bool failClipboard = false;

private:
    std::u16string text_;
};

// The expected calls for a text of length units. For length 5: the read, the range 0 to 5, values
// 1 through 5, the clipboard and the results, 9 lines in all. Floats go through std::to_string as
// the recorder's do, so the strings match.
std::vector<std::string> FullRunCalls(int length) {
    std::vector<std::string> calls{"ReadInputText", "SetProgressRange " + std::to_string(0.0f) +
                                                        " " +
                                                        std::to_string(static_cast<float>(length))};
    for (int k = 1; k <= length; ++k) {
        calls.push_back("SetProgressValue " + std::to_string(static_cast<float>(k)));
    }
    calls.insert(calls.end(), {"SetClipboardText", "ShowResults"});
    return calls;
}

TEST(RunAnalysis, EmptyTextOnlyWarns) {
    RecordingWindows windows(u"");
    RunAnalysis(windows);
    EXPECT_EQ(
        windows.calls,
        (std::vector<std::string>{
            "ReadInputText", "ShowMessage Error: No text entered|48|User intervention required"}));
}

TEST(RunAnalysis, SingleLetter) {
    RecordingWindows windows(u"a");
    RunAnalysis(windows);
    EXPECT_EQ(windows.calls, FullRunCalls(1));
    // Row 1 is A, with its count and a share of 100; row 27 is misc, whose share stays empty.
    EXPECT_EQ(windows.rows[1], (ResultRow{" 1", " 100"}));
    EXPECT_EQ(windows.rows[27], (ResultRow{" 0", ""}));
    EXPECT_NE(windows.clipboard.find("Aa: 1\t 100\t\t"), std::string::npos);
}

TEST(RunAnalysis, WorkedExample) {
    RecordingWindows windows(u"Aa b!");
    RunAnalysis(windows);
    EXPECT_EQ(windows.calls, FullRunCalls(5));
    EXPECT_EQ(windows.clipboard.size(), 345u);
    // "Aa b!" has 3 letters: A's 2 give 66.67 percent and B's 1 gives 33.33, and the space and '!'
    // make misc 2. Each figure starts with a space.
    EXPECT_EQ(windows.rows[1], (ResultRow{" 2", " 66.6666666666667"}));
    EXPECT_EQ(windows.rows[2], (ResultRow{" 1", " 33.3333333333333"}));
    for (int row = 3; row <= 26; ++row) {
        EXPECT_EQ(windows.rows[row], (ResultRow{" 0", " 0"})) << "row " << row;
    }
    EXPECT_EQ(windows.rows[27], (ResultRow{" 2", ""}));
}

TEST(RunAnalysis, TextWithoutLettersCompletesWithZeroShares) {
    // With no letters, every share is 0 rather than a division by zero, and all six characters
    // count as misc.
    RecordingWindows windows(u"12 \r\n!");
    RunAnalysis(windows);
    EXPECT_EQ(windows.calls, FullRunCalls(6));
    EXPECT_NE(windows.clipboard.find("Aa: 0\t 0\t\tNn: 0\t 0"), std::string::npos);
    for (int row = 1; row <= 26; ++row) {
        EXPECT_EQ(windows.rows[row], (ResultRow{" 0", " 0"})) << "row " << row;
    }
    EXPECT_EQ(windows.rows[27], (ResultRow{" 6", ""}));
}

TEST(RunAnalysis, AFailingOperationStopsTheRunAndPassesOut) {
    RecordingWindows windows(u"ab");
    windows.failClipboard = true;
    try {
        RunAnalysis(windows);
        FAIL() << "the failure must pass out of the run";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), 521);
    }
    EXPECT_EQ(windows.calls.back(), "SetClipboardText");
    // For "ab" the record holds the read, the range, two values and the clipboard call, 5 lines.
    // ShowResults is never reached.
    EXPECT_EQ(windows.calls.size(), 5u);
}

}  // namespace
}  // namespace tallywick
