// The import without windows: a file already chosen, a main window that
// records what it is given.

#include "commands/text_file_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace tallywick {
namespace {

class RecordingWindow final : public ImportWindow {
public:
    OpenDialog& WinCommon() override { return unused_; }
    std::u16string_view ReadInputText() override { return text; }
    void ReplaceInputText(std::u16string newText) override { text = std::move(newText); }
    void ShowMessage(const std::string& prompt, MessageStyle, const std::string& title) override {
        messages.push_back(title + ": " + prompt);
    }

    std::u16string text;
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

}  // namespace
}  // namespace tallywick
