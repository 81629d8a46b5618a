// Hostile and odd inputs through the real import and the real Analyse: the
// program neither crashes nor loses text, and the counts it shows are those
// of the text the box holds.

#include <QClipboard>
#include <array>
#include <random>

#include "tests/support/temporary_folder.h"
#include "tests/ui/window_test.h"

namespace tallywick::ui {
namespace {

// The 27 counts of a text, found here without the program's own tally.
std::array<long, 28> CountsOf(std::u16string_view text) {
    std::array<long, 28> counts{};
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (c >= u'A' && c <= u'Z') {
            ++counts[static_cast<std::size_t>(c - u'A' + 1)];
        } else if (c >= u'a' && c <= u'z') {
            ++counts[static_cast<std::size_t>(c - u'a' + 1)];
        } else {
            const bool pair = c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size() &&
                              text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
            at += pair ? 1 : 0;
            ++counts[27];
        }
    }
    return counts;
}

class BadInputSweep : public WindowTest {
protected:
    // Imports the bytes as a file; the import must succeed.
    void ImportBytes(std::string_view bytes) {
        dialogAnswer = folder.Write("input.txt", bytes);
        messages.clear();
        Click("cmdOpen");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "File import");
    }

    // Analyses what the box holds and checks every count the result window
    // and the clipboard show against the box's text.
    void ExpectAnalysisOfTheBox() {
        const std::u16string text = BoxText();
        messages.clear();
        Click("cmdAnalyse");
        if (text.empty()) {
            ASSERT_EQ(messages.size(), 1u);
            return;
        }
        ASSERT_TRUE(messages.empty());
        const std::array<long, 28> counts = CountsOf(text);
        ResultWindow* results = window->Results().Window();
        ASSERT_NE(results, nullptr);
        for (int row = 1; row <= 27; ++row) {
            EXPECT_EQ(results->CountBox(row).text().toStdString(),
                      " " + std::to_string(counts[row]))
                << "row " << row;
        }
        const QString report = QGuiApplication::clipboard()->text();
        EXPECT_EQ(report.count(QStringLiteral("\r\n")), 16);
        EXPECT_TRUE(report.endsWith(QStringLiteral("Misc Chrs: %1").arg(counts[27])));
    }

    TemporaryFolder folder;
};

TEST_F(BadInputSweep, EmptyFile) {
    ImportBytes("");
    EXPECT_EQ(BoxText(), u"\r\n\r\n");
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, NulBytes) {
    ImportBytes(std::string(4096, '\0'));
    EXPECT_EQ(BoxText(), u"\r\n" + std::u16string(4096, u'\0') + u"\r\n\r\n");
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, RandomBinaryBytes) {
    std::mt19937 random(20261212);
    std::string bytes(1 << 16, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    ImportBytes(bytes);
    const std::u16string text = BoxText();
    EXPECT_TRUE(text.starts_with(u"\r\n"));
    EXPECT_TRUE(text.ends_with(u"\r\n\r\n"));
    EXPECT_GT(text.size(), bytes.size() / 2);
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, InvalidUtf8IsReadAsWindowsWestern) {
    ImportBytes("caf\xE9 \xC3(");
    EXPECT_EQ(BoxText(), u"\r\ncaf\u00e9 \u00c3(\r\n\r\n");
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, Utf16WithoutAByteOrderMarkKeepsEveryByte) {
    ImportBytes(std::string_view("h\0i\0", 4));
    EXPECT_EQ(BoxText(), std::u16string(u"\r\nh\0i\0\r\n\r\n", 10));
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, OneLineOfTenMegabytesWithoutALineEnd) {
    std::string line(10'000'000, 'x');
    for (std::size_t at = 0; at < line.size(); at += 8) {
        line[at] = ' ';
    }
    ImportBytes(line);
    EXPECT_EQ(BoxText().size(), line.size() + 6);
    ExpectAnalysisOfTheBox();
}

TEST_F(BadInputSweep, TextsThatAreNotProse) {
    const std::u16string texts[] = {
        u"123 !?\r\n",              // no letter at all
        u"\r\n\r\n\r\n",            // only line breaks
        u"\U0001F600\u00e9\u00df",  // no Latin letter: emoji, accented letters
        std::u16string(5'000'000, u'q'),
    };
    for (const std::u16string& text : texts) {
        window->ReplaceInputText(text);
        ExpectAnalysisOfTheBox();
    }
    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nDd: 0\t 0\t\tQq: 5000000\t 100\r\n")));
}

}  // namespace
}  // namespace tallywick::ui
