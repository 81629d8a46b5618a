/*
 * Drives the real input window through the shared window fixture. The tests cover its layout in
 * twips once it is shown, the settings its controls carry, its focus and tab order, and a full
 * analysis of a short text down to the clipboard and the results window. They also cover the
 * warning for an empty text and the line breaks the text box gives back. The window's Progress
 * object and the recorded message boxes are checked alongside the widgets.
 */
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>

#include "report/analysis_report.h"
#include "tests/ui/window_test.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window_sizes.h"

namespace tallywick::ui {
namespace {

using InputWindowTest = WindowTest;

TEST_F(InputWindowTest, IsLaidOutInTwipsAfterItsFirstResize) {
    ShowWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tallywick"));
    EXPECT_EQ(ScaleWidth(*window), 7815);
    EXPECT_EQ(ScaleHeight(*window), 4170);

    struct Place {
        const char* name;
        QRectF twips;
    };
    // Each place is left, top, width and height in twips: the text is the 7815 x 4170 client less
    // 1925 and 550, and the bar is 225 narrower, with its top 350 above the bottom.
    const Place places[] = {
        {"Text", {1800, 120, 5890, 3620}},   {"Label1", {120, 120, 1575, 255}},
        {"cmdOpen", {960, 480, 615, 495}},   {"cmdAnalyse", {120, 1080, 1575, 735}},
        {"cmdExit", {120, 1920, 1575, 735}}, {"PercentageComplete", {115, 3820, 7590, 255}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(ControlPlace(Find<QWidget>(place.name)), place.twips) << place.name;
    }
}

TEST_F(InputWindowTest, ControlsCarryTheirSettings) {
    EXPECT_EQ(Find<QLabel>("Label1").text(), QStringLiteral("Insert long text here:"));
    EXPECT_EQ(Find<QPushButton>("cmdAnalyse").text(), QStringLiteral("Analyse"));
    EXPECT_EQ(Find<QPushButton>("cmdExit").text(), QStringLiteral("Exit"));

    auto& open = Find<QPushButton>("cmdOpen");
    EXPECT_TRUE(open.text().isEmpty());
    EXPECT_TRUE(open.toolTip().isEmpty());
    // With neither text nor tool tip, the accessible name is the only wording the Open button
    // carries.
    EXPECT_FALSE(open.icon().isNull());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&open);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());

    // No button is a default, so Enter in the text box presses none of them, which the focus test
    // relies on.
    for (const char* name : {"cmdOpen", "cmdAnalyse", "cmdExit"}) {
        EXPECT_FALSE(Find<QPushButton>(name).isDefault()) << name;
        EXPECT_FALSE(Find<QPushButton>(name).autoDefault()) << name;
    }
    EXPECT_EQ(TextBox().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(TextBox().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(TextBox().font().bold());
    EXPECT_TRUE(TextBox().Text().empty());
    // Five hundred characters with no break: a horizontal scroll range above zero means the line
    // was not wrapped.
    TextBox().SetText(QString(500, QLatin1Char('w')));
    EXPECT_GT(TextBox().horizontalScrollBar()->maximum(), 0) << "lines do not wrap";

    auto& bar = Find<QProgressBar>("PercentageComplete");
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.value(), bar.minimum());
    EXPECT_EQ(window->Progress().Min(), 0.0f);
    EXPECT_EQ(window->Progress().Max(), 100.0f);
    EXPECT_EQ(window->Progress().Value(), 0.0f);
}

TEST_F(InputWindowTest, StartsWithFocusInTheTextAndTabsThroughTheButtons) {
    ShowWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), &TextBox());

    QTest::keyClick(&TextBox(), Qt::Key_Return);
    // BoxText reads the Enter back as a carriage return and a line feed.
    EXPECT_EQ(BoxText(), u"\r\n") << "Enter starts a new line and presses no button";
    EXPECT_TRUE(messages.empty());

    // The last Tab comes back round to the text box.
    for (const char* next : {"cmdOpen", "cmdAnalyse", "cmdExit", "Text"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Find<QWidget>(next)) << next;
    }
}

TEST_F(InputWindowTest, AnalysesTheWorkedExampleThroughTheRealWindows) {
    ShowWindow();
    QTest::keyClicks(&TextBox(), QStringLiteral("Aa b!"));
    Click("cmdAnalyse");

    EXPECT_TRUE(messages.empty());
    // In "Aa b!" the letters are A, a and b, and the rest are a space and "!": A counts 2 of 3
    // letters, shown as 66.66 in the clipboard and 66.6666666666667 in its box; b counts 1,
    // 33.3333333333333; the clipboard's Misc Chrs line and box 27 both hold 2.
    const QString clipboard = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clipboard.size(), 345);
    EXPECT_TRUE(clipboard.startsWith(QStringLiteral("Ltr  #\t  %\t\tLtr #\t  %\r\n")));
    EXPECT_TRUE(clipboard.contains(QStringLiteral("\r\nAa: 2\t 66.66\t\tNn: 0\t 0\r\n")));
    EXPECT_TRUE(clipboard.endsWith(QStringLiteral("Misc Chrs: 2")));

    ResultWindow* results = window->Results().Window();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->CountBox(1).text(), QStringLiteral(" 2"));
    EXPECT_EQ(results->ShareBox(1).text(), QStringLiteral(" 66.6666666666667"));
    EXPECT_EQ(results->CountBox(2).text(), QStringLiteral(" 1"));
    EXPECT_EQ(results->ShareBox(2).text(), QStringLiteral(" 33.3333333333333"));
    EXPECT_EQ(results->CountBox(27).text(), QStringLiteral(" 2"));
    EXPECT_TRUE(results->isVisible());

    // The maximum becomes the text's length, 5 characters, and the value reaches it.
    EXPECT_EQ(window->Progress().Max(), 5.0f);
    EXPECT_EQ(window->Progress().Value(), 5.0f);
    auto& bar = Find<QProgressBar>("PercentageComplete");
    EXPECT_EQ(bar.value(), bar.maximum()) << "the bar stays full after the run";
    EXPECT_EQ(BoxText(), u"Aa b!") << "the analysis leaves the text alone";
}

TEST_F(InputWindowTest, EmptyTextOnlyWarns) {
    ShowWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Click("cmdAnalyse");

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, "Error: No text entered");
    EXPECT_EQ(messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(messages[0].title, "User intervention required");
    // An empty text leaves the clipboard, the results window and the progress maximum of 100 as
    // they were.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(window->Results().Window(), nullptr);
    EXPECT_EQ(window->Progress().Max(), 100.0f);
}

TEST_F(InputWindowTest, ReadsTheTextWithEveryLineBreakAsCrLf) {
    // A lone \n and a lone \r, like \r\n, all come back as \r\n.
    window->ReplaceInputText(u"one\r\ntwo\nthree\rfour\r\n");
    EXPECT_EQ(window->ReadInputText(), u"one\r\ntwo\r\nthree\r\nfour\r\n");

    // Characters the text box could be tempted to normalise stay as they are;
    // a line separator is a line break like any other.
    window->ReplaceInputText({u'a', 0x00A0, u'b', 0x0000, u'c', 0x2028, u'd', u'\t'});
    // 0x2028 is read as a line break, \r\n, while the no-break space, the null and the tab are
    // kept.
    EXPECT_EQ(window->ReadInputText(),
              (std::u16string{u'a', 0x00A0, u'b', 0x0000, u'c', u'\r', u'\n', u'd', u'\t'}));
}

}  // namespace
}  // namespace tallywick::ui
