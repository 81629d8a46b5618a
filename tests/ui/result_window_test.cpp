#include "ui/main/result_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "tests/support/emulator.h"
#include "tests/support/named_rows.h"
#include "tests/ui/window_test.h"
#include "ui/toolkit/line_control.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window_sizes.h"

namespace tallywick::ui {
namespace {

// Why a check of the fonts is left out under Wine, whose offscreen platform
// draws with wider fonts than Windows' own; every other check has run.
constexpr const char* kWineFonts =
    "Wine's offscreen fonts are wider than Windows' own: the checks that short numbers keep "
    "the window's font and that every count fits are left out";

class ResultWindowTest : public WindowTest {
protected:
    static ResultRows RowsNumbered(const std::string& tag) {
        ResultRows rows;
        for (int row = 1; row <= 27; ++row) {
            rows[row] = {tag + "N" + std::to_string(row), tag + "P" + std::to_string(row)};
        }
        return rows;
    }

    ResultWindow& Shown(const ResultRows& rows) {
        window->Results().ShowResults(rows, QString());
        ResultWindow* results = window->Results().Window();
        if (results == nullptr) {
            throw std::runtime_error("no result window");
        }
        return *results;
    }

    static QRectF PlaceOf(const ResultWindow& results, const QString& name) {
        auto* control = results.findChild<QWidget*>(name);
        return control == nullptr ? QRectF() : ControlPlace(*control);
    }

    // Where the box draws its caret at a position, after a paint.
    static int CaretLeft(FittedBox& box, int position) {
        box.setCursorPosition(position);
        box.grab();
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    }

    // The whole text shows: with the caret at its end the box has not had
    // to scroll it. The box is left showing its start again.
    static bool ShowsWhole(FittedBox& box) {
        const int start = CaretLeft(box, 0);
        const int end = CaretLeft(box, static_cast<int>(box.text().size()));
        box.setCursorPosition(0);
        return end - start == qRound(QFontMetricsF(box.font()).horizontalAdvance(box.text()));
    }

    static QString Description(QWidget& box) {
        return QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description);
    }
};

TEST_F(ResultWindowTest, IsAFixedToolWindowOfTheRightSize) {
    ResultWindow& results = Shown(RowsNumbered(""));
    EXPECT_EQ(results.objectName(), QStringLiteral("frmResult"));
    EXPECT_EQ(results.windowTitle(), QStringLiteral("Result"));
    EXPECT_EQ(ScaleWidth(results), 4215);
    EXPECT_EQ(ScaleHeight(results), 3975);
    EXPECT_EQ(results.minimumSize(), results.maximumSize());
    EXPECT_EQ(results.windowType(), Qt::Tool);
    EXPECT_FALSE(results.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(results.testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(ResultWindowTest, RowsStandWhereTheyBelong) {
    ResultWindow& results = Shown(RowsNumbered(""));
    struct Row {
        int row;
        const char* label;
        const char* caption;
        QRectF labelPlace;
        QRectF countPlace;
        QRectF sharePlace;
    };
    const Row rows[] = {
        {1, "Label1", "Aa:", {120, 360, 375, 255}, {480, 360, 615, 285}, {1200, 360, 735, 285}},
        {2, "Label2", "Bb:", {120, 600, 375, 255}, {480, 600, 615, 285}, {1200, 600, 735, 285}},
        {3, "Label10", "Cc:", {120, 840, 375, 255}, {480, 840, 615, 285}, {1200, 840, 735, 285}},
        {10, "Label3", "Jj:", {120, 2520, 375, 255}, {480, 2520, 615, 285}, {1200, 2520, 735, 285}},
        {11,
         "Label26",
         "Kk:",
         {120, 2760, 375, 255},
         {480, 2760, 615, 285},
         {1200, 2760, 735, 285}},
        {13,
         "Label24",
         "Mm:",
         {120, 3240, 375, 255},
         {480, 3240, 615, 285},
         {1200, 3240, 735, 285}},
        {14, "Label23", "Nn:", {2160, 360, 375, 255}, {2640, 360, 615, 285}, {3360, 360, 735, 285}},
        {26,
         "Label11",
         "Zz:",
         {2160, 3240, 375, 255},
         {2640, 3240, 615, 285},
         {3360, 3240, 735, 285}},
        {27,
         "Label27",
         "Misc Chrs:",
         {1080, 3600, 735, 255},
         {1920, 3600, 615, 285},
         {2640, 3600, 495, 285}},
    };
    for (const Row& row : rows) {
        auto* label = results.findChild<QLabel*>(QLatin1String(row.label));
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->text(), QLatin1String(row.caption)) << row.label;
        EXPECT_EQ(ControlPlace(*label), row.labelPlace) << row.label;
        EXPECT_EQ(PlaceOf(results, QStringLiteral("txtN%1").arg(row.row)), row.countPlace)
            << row.row;
        EXPECT_EQ(PlaceOf(results, QStringLiteral("txtP%1").arg(row.row)), row.sharePlace)
            << row.row;
    }
    // Every letter row follows the rule; the table above spot-checks names.
    for (int row = 1; row <= 26; ++row) {
        const bool left = row <= 13;
        const double top = 360 + 240 * (left ? row - 1 : row - 14);
        EXPECT_EQ(PlaceOf(results, QStringLiteral("txtN%1").arg(row)),
                  QRectF(left ? 480 : 2640, top, 615, 285))
            << row;
    }
    EXPECT_EQ(results.findChildren<QLabel*>().size(), 33);
    EXPECT_EQ(results.findChildren<QLineEdit*>().size(), 54);
}

TEST_F(ResultWindowTest, HeadsAndLinesStandWhereTheyBelong) {
    ResultWindow& results = Shown(RowsNumbered(""));
    struct Head {
        const char* name;
        const char* caption;
        double left;
        double width;
        bool centred;
    };
    const Head heads[] = {
        {"Label28", "Letter", 0, 495, false}, {"Label29", "#", 480, 615, true},
        {"Label30", "%", 1200, 735, true},    {"Label31", "Letter", 2160, 495, false},
        {"Label32", "#", 2640, 615, true},    {"Label33", "%", 3360, 735, true}};
    for (const Head& head : heads) {
        auto* label = results.findChild<QLabel*>(QLatin1String(head.name));
        ASSERT_NE(label, nullptr) << head.name;
        EXPECT_EQ(label->text(), QLatin1String(head.caption));
        EXPECT_EQ(ControlPlace(*label), QRectF(head.left, 0, head.width, 255)) << head.name;
        EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), head.centred) << head.name;
    }
    auto* line1 = results.findChild<LineControl*>(QStringLiteral("Line1"));
    auto* line2 = results.findChild<LineControl*>(QStringLiteral("Line2"));
    ASSERT_TRUE(line1 && line2);
    EXPECT_EQ(line1->Twips(), QLine(2040, 3480, 2040, 240));
    EXPECT_EQ(line2->Twips(), QLine(0, 240, 4200, 240));
}

TEST_F(ResultWindowTest, ShowsTheRowsInReadOnlyBoxesWithoutAMiscShare) {
    ResultWindow& results = Shown(RowsNumbered(""));
    for (int row = 1; row <= 27; ++row) {
        EXPECT_EQ(results.CountBox(row).text().toStdString(), "N" + std::to_string(row));
        EXPECT_TRUE(results.CountBox(row).isReadOnly());
        EXPECT_TRUE(results.ShareBox(row).isReadOnly());
    }
    EXPECT_EQ(results.ShareBox(26).text(), QStringLiteral("P26"));
    EXPECT_TRUE(results.ShareBox(27).text().isEmpty());
    EXPECT_FALSE(results.ShareBox(27).isVisible());

    QTest::keyClicks(&results.CountBox(1), QStringLiteral("99"));
    EXPECT_EQ(results.CountBox(1).text(), QStringLiteral("N1")) << "typing changes nothing";
}

TEST_F(ResultWindowTest, ALongShareShowsFromItsStartOnOneLine) {
    ResultRows rows = RowsNumbered("");
    rows[1].shareText = " 33.3333333333333";
    ResultWindow& results = Shown(rows);
    EXPECT_EQ(results.ShareBox(1).cursorPosition(), 0);
    EXPECT_EQ(ControlPlace(results.ShareBox(1)).width(), 735);
}

TEST_F(ResultWindowTest, IsReusedWhileOpenAndCreatedAnewAfterClosing) {
    ResultWindow& first = Shown(RowsNumbered("a"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    QTRY_COMPARE(QApplication::focusWidget(), &first.CountBox(1));
    QTest::keyClick(&first.CountBox(1), Qt::Key_Tab);
    QWidget* focusBefore = QApplication::focusWidget();

    ResultWindow& second = Shown(RowsNumbered("b"));
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.CountBox(5).text(), QStringLiteral("bN5"));
    EXPECT_EQ(QApplication::focusWidget(), focusBefore) << "focus stays where the user left it";

    second.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->Results().Window(), nullptr);

    ResultWindow& third = Shown(RowsNumbered("c"));
    EXPECT_EQ(third.CountBox(27).text(), QStringLiteral("cN27"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&third));
    QTRY_COMPARE(QApplication::focusWidget(), &third.CountBox(1));
}

TEST_F(ResultWindowTest, TabGoesDownTheCountsThenTheShares) {
    ResultWindow& results = Shown(RowsNumbered(""));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    QTRY_COMPARE(QApplication::focusWidget(), &results.CountBox(1));
    std::vector<QWidget*> expected;
    for (int row = 2; row <= 27; ++row) expected.push_back(&results.CountBox(row));
    for (int row = 1; row <= 26; ++row) expected.push_back(&results.ShareBox(row));
    expected.push_back(&results.CountBox(1));
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &results.ShareBox(26));
}

struct DigitsCase {
    const char* name;
    int digits;
};

class CountDigits : public ResultWindowTest, public testing::WithParamInterface<DigitsCase> {};

using testing_rows::PrintTo;

TEST_P(CountDigits, ShowWholeOrSayTheyAreCut) {
    const QString count = QStringLiteral(" 2147483647").left(1 + GetParam().digits);
    ResultRows rows = RowsNumbered("");
    for (int row = 1; row <= 27; ++row) {
        rows[row].countText = count.toStdString();
    }
    ResultWindow& results = Shown(rows);
    for (int row : {1, 14, 27}) {
        FittedBox& box = results.CountBox(row);
        EXPECT_EQ(box.text(), count) << row;
        EXPECT_EQ(ControlPlace(box), PlaceOf(results, box.objectName())) << row;
        EXPECT_GE(box.font().pointSizeF(), 6.0) << row;
        // Under Wine the offscreen platform's fonts are wider than Windows'
        // own: told as a skip at the end.
        if (GetParam().digits <= 3 && !testing_support::RunsUnderWine()) {
            EXPECT_EQ(box.font(), results.font()) << "a short count keeps the window's font";
        }
        if (box.IsCut()) {
            EXPECT_EQ(box.toolTip(), count) << row;
            EXPECT_EQ(Description(box), count) << row;
        } else {
            EXPECT_TRUE(ShowsWhole(box)) << row;
            EXPECT_TRUE(box.toolTip().isEmpty()) << row;
        }
    }
    // On this machine's fonts every count of a text that fits in memory fits;
    // not on the fonts Wine gives the offscreen platform.
    if (testing_support::RunsUnderWine()) {
        GTEST_SKIP() << kWineFonts;
    }
    EXPECT_FALSE(results.CountBox(1).IsCut());
}

INSTANTIATE_TEST_SUITE_P(ResultWindow, CountDigits,
                         testing::Values(DigitsCase{"OneDigit", 1}, DigitsCase{"TwoDigits", 2},
                                         DigitsCase{"ThreeDigits", 3}, DigitsCase{"FourDigits", 4},
                                         DigitsCase{"FiveDigits", 5}, DigitsCase{"SixDigits", 6},
                                         DigitsCase{"SevenDigits", 7}, DigitsCase{"EightDigits", 8},
                                         DigitsCase{"NineDigits", 9}, DigitsCase{"TenDigits", 10}),
                         testing_rows::RowName<DigitsCase>);

TEST_F(ResultWindowTest, ACountTooLongForTheSmallestFontSaysItIsCut) {
    const QString count = QStringLiteral(" 123456789012345678901234");
    ResultRows rows = RowsNumbered("");
    rows[5].countText = count.toStdString();
    ResultWindow& results = Shown(rows);
    FittedBox& box = results.CountBox(5);
    EXPECT_TRUE(box.IsCut());
    EXPECT_FALSE(ShowsWhole(box));
    EXPECT_EQ(box.toolTip(), count);
    EXPECT_EQ(Description(box), count);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Value), count);
    EXPECT_EQ(box.font().pointSizeF(), 6.0);

    box.selectAll();
    box.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), count) << "a copy gives all of it";

    // The mark at the cut end: the box looks different from one whose end
    // is only hidden.
    QLineEdit plain(count, &results);
    plain.setGeometry(box.geometry());
    plain.setFont(box.font());
    plain.setCursorPosition(0);
    EXPECT_NE(box.grab().toImage(), plain.grab().toImage());
}

TEST_F(ResultWindowTest, AShareKeepsTheWindowsFontAndLosesOnlyDecimals) {
    ResultRows rows = RowsNumbered("");
    rows[1].shareText = " 33.3333333333333";
    rows[2].shareText = " 100";
    ResultWindow& results = Shown(rows);
    EXPECT_EQ(results.ShareBox(1).toolTip(), QStringLiteral(" 33.3333333333333"))
        << "the hidden decimals are a hover away";
    EXPECT_TRUE(ShowsWhole(results.ShareBox(2)));
    EXPECT_TRUE(results.ShareBox(2).toolTip().isEmpty());
    if (testing_support::RunsUnderWine()) {
        GTEST_SKIP() << kWineFonts;
    }
    for (int row : {1, 2}) {
        EXPECT_EQ(results.ShareBox(row).font(), results.font()) << row;
        EXPECT_FALSE(results.ShareBox(row).IsCut()) << row;
    }
}

}  // namespace
}  // namespace tallywick::ui
