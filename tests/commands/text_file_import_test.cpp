// The import without windows: a file already chosen, a main window that
// records what it is given.

#include "commands/text_file_import.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace tallywick {
namespace {

class RecordingWindow final : public ImportWindow {
public:
    OpenDialog& WinCommon() override { return unused_; }
    std::u16string_view ReadInputText() override { return text; }
    bool ReplaceInputText(std::u16string newText) override {
        text = std::move(newText);
        return true;
    }
    std::uint64_t TextBoxCapacity() override { return capacity; }
    // The user's Cancel, at once when asked for.
    bool WorkInBackground(const std::function<void(WorkProgress&)>& work) override {
        WorkProgress progress;
        if (cancel) {
            progress.AskToStop();
        }
        try {
            work(progress);
        } catch (const WorkStopped&) {
            return false;
        }
        return true;
    }
    void ShowMessage(const std::string& prompt, MessageStyle, const std::string& title) override {
        messages.push_back(title + ": " + prompt);
    }

    std::u16string text;
    std::uint64_t capacity = 1'000'000;
    bool cancel = false;
    std::vector<std::string> messages;

private:
    ChosenFile unused_{""};
};

// The path reaches the system as UTF-16 on Windows and as bytes elsewhere;
// either way the file is found and the message names it as it was given.
TEST(ImportTextFile, ImportsAFileWhoseNameIsNotAscii) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("caf\u00e9 \u00f1.txt", "one,two\r\n");
    RecordingWindow window;
    window.text = u"before";
    ChosenFile chosen(path);
    ImportTextFile(window, chosen);

    EXPECT_EQ(window.text, u"before\r\none\r\ntwo\r\n\r\n");
    EXPECT_EQ(window.messages,
              std::vector<std::string>{"File import: " + path + "\rhas been imported sucessfully"});
}

// What the text box could not hold is refused before it is read, with the
// figures; a Cancel leaves the text as it was, without a word.
TEST(ImportTextFile, RefusesAFileTheTextBoxCannotHoldAndStopsWhenCancelled) {
    const TemporaryFolder folder;
    const std::string path = folder.Write("big.txt", std::string(100, 'x') + "\r\n");
    RecordingWindow window;
    window.text = u"kept";
    window.capacity = 105;
    ChosenFile chosen(path);
    ImportTextFile(window, chosen);
    EXPECT_EQ(window.text, u"kept");
    EXPECT_EQ(window.messages,
              std::vector<std::string>{
                  "Error 7 occured: File failed to open:\rThis file is too large for the text box: "
                  "102 bytes, where the box holds at most 105 characters on this computer (4 of "
                  "them in use now).\r\"tallywick --report FILE\" counts the letters of a file of "
                  "any size."});

    window.messages.clear();
    window.capacity = 108;
    window.cancel = true;
    ImportTextFile(window, chosen);
    EXPECT_EQ(window.text, u"kept");
    EXPECT_TRUE(window.messages.empty());

    window.cancel = false;
    ImportTextFile(window, chosen);
    EXPECT_EQ(window.text, u"kept\r\n" + std::u16string(100, u'x') + u"\r\n\r\n");
}

}  // namespace
}  // namespace tallywick
