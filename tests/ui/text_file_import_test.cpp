// The import through the real main window, with the open dialog and the
// message boxes answered by the test.

#include <filesystem>
#include <fstream>

#include "tests/support/temporary_folder.h"
#include "tests/ui/window_test.h"
#include "text/failure.h"

namespace tallywick::ui {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder. Import sets the answer the open dialog will give and
// then clicks cmdOpen; std::nullopt answers as Cancel.
class TextFileImportTest : public WindowTest {
protected:
    std::string WriteFile(const std::string& name, std::string_view bytes) {
        return folder.Write(name, bytes);
    }

    void Import(const std::optional<std::string>& answer) {
        dialogAnswer = answer;
        Click("cmdOpen");
    }

    // Imports a path that must fail: the text box stays as it was and the
    // failure message names the number and the description.
    void ExpectFailure(const std::string& path, int number, const std::string& description) {
        // The box is first filled with known text and the messages are cleared, so the checks see
        // only this import. A lone "\r" separates the lines of the prompt.
        window->ReplaceInputText(u"kept\r\nas is");
        messages.clear();
        Import(path);
        EXPECT_EQ(BoxText(), u"kept\r\nas is");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].prompt, "File failed to open:\r" + description);
        EXPECT_EQ(messages[0].style, MessageStyle::NoIcon);
        EXPECT_EQ(messages[0].title, "Error " + std::to_string(number) + " occured");
    }

    TemporaryFolder folder;
};

TEST_F(TextFileImportTest, AppendsTheItemsAndReportsSuccess) {
    // Commas and line breaks separate the items, quotes keep "three, four" as one item, and the
    // blank line yields an empty item. The import begins with CR LF, follows each item with CR LF,
    // and adds one more CR LF at its end.
    const std::string path = WriteFile("words.txt", "one,two\r\n\"three, four\"\r\n\r\nfive");
    window->ReplaceInputText(u"before");
    Import(path);

    EXPECT_EQ(BoxText(), u"before\r\none\r\ntwo\r\nthree, four\r\n\r\nfive\r\n\r\n");
    EXPECT_EQ(offeredFilters,
              (QStringList{QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*)")}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, path + "\rhas been imported sucessfully");
    EXPECT_EQ(messages[0].style, MessageStyle::NoIcon);
    EXPECT_EQ(messages[0].title, "File import");
}

TEST_F(TextFileImportTest, WhatEachFileAddsToTheTextBox) {
    struct Case {
        const char* name;
        std::string_view bytes;
        std::u16string before;
        std::u16string after;
    };
    using namespace std::string_view_literals;
    // Each file is decoded by its content. With the UTF-8 BOM the bytes are read as UTF-8, and
    // with FF FE as UTF-16 little-endian, where the comma splits "hé" from "x". Bytes with neither
    // BOM that are not valid UTF-8 come out as Windows-1252, as the expected "ï" and "€" show. NUL
    // bytes are kept, which is why the "sv" literals and the explicit length 9 are needed.
    const Case cases[] = {
        {"empty", "", u"abc", u"abc\r\n\r\n"},
        {"empty into empty box", "", u"", u"\r\n\r\n"},
        {"one word", "word\r\n", u"", u"\r\nword\r\n\r\n"},
        {"utf-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\n",
         u"", u"\r\ncaf\u00e9\r\n\r\n"},
        {"utf-16",
         "\xFF\xFE"
         "h\0\xE9\0,\0x\0"sv,
         u"", u"\r\nh\u00e9\r\nx\r\n\r\n"},
        {"cp1252", "na\xEFve \x80", u"", u"\r\nna\u00efve \u20ac\r\n\r\n"},
        {"nul bytes", "a\0b"sv, u"", std::u16string(u"\r\na\0b\r\n\r\n", 9)},
    };
    for (const Case& c : cases) {
        window->ReplaceInputText(c.before);
        Import(WriteFile("case.txt", c.bytes));
        EXPECT_EQ(BoxText(), c.after) << c.name;
    }
}

TEST_F(TextFileImportTest, TwoImportsInARowEachBeginOnANewLine) {
    Import(WriteFile("first.txt", "first\r\n"));
    Import(WriteFile("second.txt", "second"));
    // The second import still begins with its own CR LF, even though the box already ends in a
    // break.
    EXPECT_EQ(BoxText(), u"\r\nfirst\r\n\r\n\r\nsecond\r\n\r\n");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TextFileImportTest, CancelShowsNothingAndChangesNothing) {
    window->ReplaceInputText(u"kept");
    Import(std::nullopt);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(BoxText(), u"kept");
}

TEST_F(TextFileImportTest, FailuresLeaveTheTextBoxAsItWas) {
    // Each failure has its own number: 53 for a missing file, 76 for a missing folder, and 75 when
    // the path is a folder.
    ExpectFailure((folder.Path() / "missing.txt").string(), 53, "File not found");
    ExpectFailure((folder.Path() / "no such folder" / "x.txt").string(), 76, "Path not found");
    ExpectFailure(folder.Path().string(), 75, "Path/File access error");
    if (fs::exists("/dev/zero")) {
        ExpectFailure("/dev/zero", 75, "Path/File access error");  // a device that never ends
    }
}

TEST_F(TextFileImportTest, AFileDeletedBetweenTheDialogAndTheOpenIsNotFound) {
    const std::string path = WriteFile("gone.txt", "soon gone");
    window->ReplaceInputText(u"kept");
    // The dialog deletes the file before it returns the path, so the open that follows finds
    // nothing and reports 53.
    openDialogAnswer.Set([&path](const QStringList&) {
        fs::remove(path);
        return std::optional<std::string>(path);
    });
    Click("cmdOpen");
    EXPECT_EQ(BoxText(), u"kept");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error 53 occured");
}

// Several may be named: a failure says which, unlike the dialog's, whose
// file the user has just chosen.
TEST_F(TextFileImportTest, FilesNamedAtStartAreImportedInTurnAndAFailureNamesItsFile) {
    const std::string missing = (folder.Path() / "missing.txt").string();
    const std::string found = WriteFile("found.txt", "word");
    // ImportFiles takes the paths in order without showing the dialog. The missing file's failure
    // prompt starts with its path, and the next file is still imported.
    window->ImportFiles({missing, found});
    EXPECT_EQ(BoxText(), u"\r\nword\r\n\r\n");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].prompt, missing + "\rFile failed to open:\rFile not found");
    EXPECT_EQ(messages[0].title, "Error 53 occured");
    EXPECT_EQ(messages[1].prompt, found + "\rhas been imported sucessfully");
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(TextFileImportTest, AFileWithoutReadPermissionIsRefused) {
    const std::string path = WriteFile("locked.txt", "secret");
    fs::permissions(path, fs::perms::none);
    // Permissions alone can't stop a user who reads every file, so the test skips when the locked
    // file still opens.
    if (std::ifstream(path).is_open()) {
        GTEST_SKIP() << "this user reads every file (root)";
    }
    ExpectFailure(path, 70, "Permission denied");
}

TEST_F(TextFileImportTest, AFailedReadClosesTheFileAndTheNextImportWorks) {
    // A regular file whose every read fails.
    if (!fs::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no file here fails every read";
    }
    // After the failed read, a fresh import of an ordinary file must succeed.
    ExpectFailure("/proc/self/mem", 57, "Device I/O error");
    window->ReplaceInputText(u"");
    Import(WriteFile("after.txt", "fine"));
    EXPECT_EQ(BoxText(), u"\r\nfine\r\n\r\n");
}

TEST_F(TextFileImportTest, ANegativeFailureNumberHasNoBlankBeforeIt) {
    // The Failure thrown from the dialog is reported like a failed open. With -7 the title becomes
    // "Error-7 occured", with no blank before the number.
    openDialogAnswer.Set([](const QStringList&) -> std::optional<std::string> {
        throw Failure(-7, "Strange trouble");
    });
    Click("cmdOpen");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error-7 occured");
    EXPECT_EQ(messages[0].prompt, "File failed to open:\rStrange trouble");
}

}  // namespace
}  // namespace tallywick::ui
