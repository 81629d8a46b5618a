#include "ui/letters/frequency_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <filesystem>

#include "counting/letter_tally.h"
#include "languages/language_profiles.h"
#include "tests/support/temporary_folder.h"
#include "tests/ui/window_test.h"
#include "ui/letters/letter_chart.h"
#include "ui/letters/period_chart.h"
#include "ui/letters/view_choices.h"
#include "ui/toolkit/save_file_dialog.h"

namespace tallywick::ui {
namespace {

class FrequencyWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        saveDialogAnswer.Set([this](const QString& suggestedPath) {
            suggestedPaths << suggestedPath;
            return saveAnswer;
        });
    }

    void TearDown() override {
        saveDialogAnswer.Clear();
        WindowTest::TearDown();
    }

    ResultWindow& Analyse(const QString& text) {
        TextBox().SetText(text);
        Click("cmdAnalyse");
        ResultWindow* results = window->Results().Window();
        if (results == nullptr) {
            throw std::runtime_error("no result window");
        }
        return *results;
    }

    // Opens the frequencies from a box's context menu, as a mouse's right
    // button or the menu key would, and gives the menu's entries.
    QStringList OpenFromMenuOf(QWidget& box) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  box.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&box, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return {};
        }
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        menu->actions().constLast()->trigger();
        menu->close();
        return entries;
    }

    FrequencyWindow& Frequencies() const {
        FrequencyWindow* frequencies = window->Results().Frequencies().Window();
        if (frequencies == nullptr) {
            throw std::runtime_error("no frequency window");
        }
        return *frequencies;
    }

    template <typename Control>
    Control& In(const FrequencyWindow& frequencies, const char* name) const {
        auto* control = frequencies.findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *control;
    }

    // The letters down the table, and along the chart.
    QString TableLetters(const FrequencyWindow& frequencies) const {
        const QAbstractItemModel& table = *In<QTableView>(frequencies, "tblLetters").model();
        QString letters;
        for (int row = 0; row < table.rowCount(); ++row) {
            letters += table.index(row, 0).data().toString();
        }
        return letters;
    }
    QString ChartLetters(const FrequencyWindow& frequencies) const {
        QString letters;
        for (const ChartBar& bar : In<LetterChart>(frequencies, "chart").Bars()) {
            letters += bar.letter;
        }
        return letters;
    }

    void ClickHeader(const FrequencyWindow& frequencies, int column) const {
        QHeaderView& header = *In<QTableView>(frequencies, "tblLetters").horizontalHeader();
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
    }

    std::optional<QString> saveAnswer;
    QStringList suggestedPaths;
};

// A path as Qt writes it.
QString QtPath(const std::filesystem::path& path) {
    return QDir::fromNativeSeparators(QString::fromStdU16String(path.u16string()));
}

// The application's palette for one test.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette saved_;
};

// a 1, b 2, c 3, d 4; five misc characters, an accented letter among them.
const QString kTenLetters = QStringLiteral("abb ccc dddd!?\xe9");

TEST_F(FrequencyWindowTest, OpensFromEveryBoxMenuAfterTheBoxsOwnEntries) {
    ResultWindow& results = Analyse(kTenLetters);
    for (QWidget* box :
         {static_cast<QWidget*>(&results.CountBox(1)), static_cast<QWidget*>(&results.ShareBox(26)),
          static_cast<QWidget*>(&results.CountBox(27))}) {
        const QStringList entries = OpenFromMenuOf(*box);
        ASSERT_GE(entries.size(), 3) << box->objectName().toStdString();
        EXPECT_TRUE(entries.contains(QStringLiteral("&Copy")) ||
                    entries.contains(QStringLiteral("&Copy\tCtrl+C")))
            << entries.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(entries.constLast(), QStringLiteral("Letter frequencies\u2026"));
        EXPECT_EQ(entries[entries.size() - 2], QStringLiteral("-"));
    }
    FrequencyWindow& frequencies = Frequencies();
    EXPECT_TRUE(frequencies.isVisible());
    EXPECT_EQ(frequencies.windowTitle(), QStringLiteral("Letter frequencies"));
    EXPECT_EQ(In<QLabel>(frequencies, "lblTotals").text(),
              QStringLiteral("Letters: 10    Misc characters: 5"));
    int frequencyWindows = 0;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        frequencyWindows += qobject_cast<FrequencyWindow*>(topLevel) != nullptr;
    }
    EXPECT_EQ(frequencyWindows, 1) << "one frequency window at a time";
}

TEST_F(FrequencyWindowTest, F2OpensItOnceAndItFollowsEveryLaterAnalysis) {
    ResultWindow& results = Analyse(kTenLetters);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    QTest::keyClick(&results.CountBox(1), Qt::Key_F2);
    FrequencyWindow& frequencies = Frequencies();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frequencies));
    results.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    QTest::keyClick(&results.CountBox(1), Qt::Key_F2);
    EXPECT_EQ(&Frequencies(), &frequencies) << "one frequency window at a time";

    Analyse(QStringLiteral("zz"));
    EXPECT_TRUE(TableLetters(frequencies).startsWith(QStringLiteral("ABC")));
    EXPECT_EQ(In<QLabel>(frequencies, "lblTotals").text(),
              QStringLiteral("Letters: 2    Misc characters: 0"));

    // With the result window closed, the next analysis still reaches it.
    results.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Analyse(QStringLiteral("yyy"));
    EXPECT_EQ(&Frequencies(), &frequencies);
    EXPECT_EQ(In<QLabel>(frequencies, "lblTotals").text(),
              QStringLiteral("Letters: 3    Misc characters: 0"));
}

TEST_F(FrequencyWindowTest, F2InTheMainWindowOpensThemOnceThereIsAnAnalysis) {
    ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(&TextBox(), Qt::Key_F2);
    EXPECT_EQ(window->Results().Frequencies().Window(), nullptr) << "nothing analysed yet";

    // The result window need not be open.
    Analyse(kTenLetters).close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(&TextBox(), Qt::Key_F2);
    FrequencyWindow& frequencies = Frequencies();
    EXPECT_TRUE(frequencies.isVisible());
    EXPECT_EQ(In<QLabel>(frequencies, "lblTotals").text(),
              QStringLiteral("Letters: 10    Misc characters: 5"));
}

TEST_F(FrequencyWindowTest, OpensBesideTheWindowItIsAskedFromWhereTheScreenHasRoom) {
    SaveViewGeometry({});  // first opened, not yet placed by the user
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The result window is too wide for both on the test's small screen.
    for (const int left : {screen.left(), screen.right() - 60}) {
        QWidget asking;
        asking.setGeometry(left + 4, screen.top() + 30, 40, 40);
        asking.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&asking));
        FrequencyDisplay display;
        display.Show(std::make_shared<AnalysedLetters>(TallyLetters(u"ab", [](std::int32_t) {}),
                                                       QStringLiteral("ab")),
                     &asking);
        const QRect opened = display.Window()->frameGeometry();
        if (display.Window()->minimumSizeHint().width() > screen.width() - 60) {
            // Wide fonts (Wine's) make the smallest window wider than the room.
            GTEST_SKIP() << "the test's screen has no room beside for the window at its "
                            "smallest, in these fonts";
        }
        EXPECT_FALSE(opened.intersects(asking.frameGeometry())) << left;
        EXPECT_TRUE(screen.contains(opened)) << left;
        EXPECT_EQ(opened.top(), asking.frameGeometry().top()) << left;
    }
}

TEST_F(FrequencyWindowTest, EachAnalysisRaisesThemAndThenTheResultsAboveThem) {
    ShowWindow();
    ResultWindow& results = Analyse(kTenLetters);
    window->Results().ShowFrequencies();
    FrequencyWindow& frequencies = Frequencies();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The offscreen platform keeps no stacking order; the raises show it.
    struct RaiseOrder : QObject {
        QStringList raised;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ZOrderChange) {
                raised << watched->objectName();
            }
            return false;
        }
    } order;
    frequencies.installEventFilter(&order);
    results.installEventFilter(&order);
    Click("cmdAnalyse");
    EXPECT_EQ(order.raised,
              (QStringList{QStringLiteral("frmFrequencies"), QStringLiteral("frmResult")}));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&results)) << "the results keep the focus";
    EXPECT_TRUE(frequencies.isVisible());
}

TEST_F(FrequencyWindowTest, HeadersSortByLetterOrByCountEitherWayAndTheChartFollows) {
    Analyse(kTenLetters);
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString unused = alphabet.mid(4);
    QString backwards = alphabet;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(TableLetters(frequencies), alphabet);

    struct Step {
        int column;
        QString letters;
    };
    // Letters of equal count keep their alphabetical order either way.
    const Step steps[] = {{1, QStringLiteral("DCBA") + unused},
                          {1, unused + QStringLiteral("ABCD")},
                          {2, QStringLiteral("DCBA") + unused},
                          {0, alphabet},
                          {0, backwards}};
    for (const Step& step : steps) {
        ClickHeader(frequencies, step.column);
        EXPECT_EQ(TableLetters(frequencies), step.letters) << step.column;
        EXPECT_EQ(ChartLetters(frequencies), step.letters) << step.column;
    }
}

TEST_F(FrequencyWindowTest, ASortByTheReferenceColumnGoesBackToLettersWithTheColumn) {
    Analyse(QStringLiteral("zzz"));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    QComboBox& reference = In<QComboBox>(frequencies, "cboReference");
    reference.setCurrentText(QStringLiteral("English"));
    ClickHeader(frequencies, 3);
    EXPECT_TRUE(TableLetters(frequencies).startsWith(QStringLiteral("ETAOI")));
    reference.setCurrentText(QStringLiteral("None"));
    const QHeaderView& header = *In<QTableView>(frequencies, "tblLetters").horizontalHeader();
    EXPECT_EQ(header.sortIndicatorSection(), 0);
    EXPECT_EQ(TableLetters(frequencies), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    reference.setCurrentText(QStringLiteral("French"));
    EXPECT_EQ(TableLetters(frequencies), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        << "a new reference leaves the order alone";
}

// Letters beyond A-Z follow Z, in code point order, in the table and the
// chart alike; shares are of all letters counted.
TEST_F(FrequencyWindowTest, TheChoiceCountsAToZEveryLetterOrTheAccentsFolded) {
    Analyse(QStringLiteral("\u00c9t\u00e9 e\u0301 stra\u00dfe \u0416"));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    QComboBox& letters = In<QComboBox>(frequencies, "cboLetters");
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QLabel& totals = In<QLabel>(frequencies, "lblTotals");
    EXPECT_EQ(letters.currentText(), QStringLiteral("A\u2013Z"));
    EXPECT_EQ(TableLetters(frequencies), alphabet);
    EXPECT_EQ(totals.text(), QStringLiteral("Letters: 7    Misc characters: 8"));

    letters.setCurrentText(QStringLiteral("All letters"));
    EXPECT_EQ(TableLetters(frequencies), alphabet + QStringLiteral("\u00c9\u00df\u0416"));
    EXPECT_EQ(ChartLetters(frequencies), TableLetters(frequencies));
    EXPECT_EQ(totals.text(), QStringLiteral("Letters: 11    Misc characters: 3"));
    const QAbstractItemModel& table = *In<QTableView>(frequencies, "tblLetters").model();
    EXPECT_EQ(table.index(26, 1).data().toString(), QStringLiteral("3")) << "\u00c9 three times";
    EXPECT_EQ(table.index(26, 2).data().toString(), QStringLiteral("27.27"));

    letters.setCurrentText(QStringLiteral("Accents folded into A\u2013Z"));
    EXPECT_EQ(TableLetters(frequencies), alphabet);
    EXPECT_EQ(totals.text(), QStringLiteral("Letters: 11    Misc characters: 4"));
    EXPECT_EQ(table.index(4, 1).data().toString(), QStringLiteral("4")) << "E";
    EXPECT_EQ(table.index(18, 1).data().toString(), QStringLiteral("3")) << "S, \u00df as two";
}

TEST_F(FrequencyWindowTest, AReferenceOnItsOwnAlphabetListsItsLettersWithTheirMarkers) {
    Analyse(QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen"));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    In<QComboBox>(frequencies, "cboLetters").setCurrentText(QStringLiteral("All letters"));
    In<QComboBox>(frequencies, "cboReference").setCurrentText(QStringLiteral("German"));
    EXPECT_TRUE(TableLetters(frequencies).endsWith(QStringLiteral("\u00c4\u00d6\u00dc\u00df")))
        << TableLetters(frequencies).toStdString();
    for (const ChartBar& bar : In<LetterChart>(frequencies, "chart").Bars()) {
        EXPECT_GT(bar.expected.value_or(0), 0) << bar.letter.toStdString();
    }
    EXPECT_TRUE(In<QLabel>(frequencies, "lblSource")
                    .text()
                    .endsWith(QStringLiteral("on its own alphabet, renormalised.")));
}

TEST_F(FrequencyWindowTest, ItsChoicesOutliveTheWindow) {
    Analyse(kTenLetters);
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    In<QComboBox>(Frequencies(), "cboLetters").setCurrentText(QStringLiteral("All letters"));
    In<QComboBox>(Frequencies(), "cboReference").setCurrentText(QStringLiteral("Swedish"));
    ClickHeader(Frequencies(), 1);
    const QString sorted = TableLetters(Frequencies());
    Frequencies().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    EXPECT_EQ(In<QComboBox>(Frequencies(), "cboLetters").currentText(),
              QStringLiteral("All letters"));
    EXPECT_EQ(In<QComboBox>(Frequencies(), "cboReference").currentText(),
              QStringLiteral("Swedish"));
    EXPECT_EQ(TableLetters(Frequencies()), sorted);
    EXPECT_EQ(LoadViewChoices().mode, LetterMode::AllLetters);

    // Opened with a reference, its source line takes the lines it needs at
    // the width it is shown at, and the table and chart the rest.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frequencies()));
    QCoreApplication::sendPostedEvents();
    const QLabel& source = In<QLabel>(Frequencies(), "lblSource");
    EXPECT_LE(source.height(), 4 * source.fontMetrics().height()) << source.height();
    EXPECT_GT(In<QTableView>(Frequencies(), "tblLetters").height(), Frequencies().height() / 2);
}

TEST(ShareLabel, StaysOnItsBarUnlessTheMarkerWouldStrikeThroughIt) {
    // y grows downwards: the bar's top at 100, a label 30 high, 2 of
    // clearance around the marker.
    struct Case {
        double marker;
        double bottom;
    };
    const Case cases[] = {
        {150, 100},  // inside the bar
        {40, 100},   // well above the label
        {67, 100},   // just clear of the label's top
        {90, 88},    // across the label
        {71, 69},    // touching the label's top
        {101, 99},   // at the bar's top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShareLabelBottom(100, 30, c.marker, 2), c.bottom) << c.marker;
    }
}

TEST_F(FrequencyWindowTest, CopyGivesTheTableAsShownOneValueToACell) {
    Analyse(kTenLetters + QStringLiteral("e"));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    In<QComboBox>(frequencies, "cboReference").setCurrentText(QStringLiteral("English"));
    ClickHeader(frequencies, 1);
    In<QPushButton>(frequencies, "cmdCopy").click();

    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 28) << "a header, 26 letters and the end of the last line";
    EXPECT_EQ(lines[0], QStringLiteral("Letter\tCount\tShare %\tEnglish %"));
    EXPECT_EQ(lines[1], QStringLiteral("D\t4\t36.36\t4.25"));
    EXPECT_EQ(lines[4], QStringLiteral("A\t1\t9.09\t8.17"));
    EXPECT_EQ(lines[5], QStringLiteral("E\t1\t9.09\t12.70"));
    EXPECT_EQ(lines[26], QStringLiteral("Z\t0\t0.00\t0.07"));
    EXPECT_TRUE(lines[27].isEmpty());
    qint64 sum = 0;
    for (const QString& line : lines.mid(1, 26)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 4) << line.toStdString();
        sum += cells[1].toLongLong();
    }
    EXPECT_EQ(sum, 11) << "a spreadsheet sums the counts to the letter total";

    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frequencies));
    QTableView& table = In<QTableView>(frequencies, "tblLetters");
    table.setFocus();
    table.setCurrentIndex(table.model()->index(2, 1));
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
}

TEST_F(FrequencyWindowTest, SharesReadWithTwoDecimalsAndGiveTheExactShareOnHover) {
    Analyse(QStringLiteral("abb") + QString(397, QLatin1Char('c')));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    const QAbstractItemModel& table = *In<QTableView>(Frequencies(), "tblLetters").model();
    EXPECT_EQ(table.index(0, 2).data().toString(), QStringLiteral("0.25"));
    EXPECT_EQ(table.index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("0.25%"));
    EXPECT_EQ(table.index(1, 2).data().toString(), QStringLiteral("0.50"));
    EXPECT_EQ(table.index(2, 1).data().toString(), QStringLiteral("397"));
    EXPECT_EQ(table.index(2, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("99.25%"));
}

TEST_F(FrequencyWindowTest, AReferenceLanguageMarksEveryBarAndTheClosestLanguageIsNamed) {
    Analyse(
        QStringLiteral("The old lighthouse keeper climbed the narrow stairs every evening "
                       "before the sun went down, and wrote the weather in his notebook."));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    const LetterChart& chart = In<LetterChart>(frequencies, "chart");
    EXPECT_FALSE(chart.Bars().front().expected.has_value()) << "none by default";
    EXPECT_FALSE(In<QLabel>(frequencies, "lblSource").isVisibleTo(&frequencies));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral("Closest language: English (chi-squared ")));

    QComboBox& reference = In<QComboBox>(frequencies, "cboReference");
    ASSERT_EQ(reference.count(), static_cast<int>(LanguageProfiles().size()) + 1);
    for (int index = 1; index < reference.count(); ++index) {
        reference.setCurrentIndex(index);
        const QString language = reference.currentText();
        EXPECT_EQ(In<QTableView>(frequencies, "tblLetters").model()->columnCount(), 4);
        for (const ChartBar& bar : chart.Bars()) {
            EXPECT_GT(bar.expected.value_or(0), 0) << language.toStdString();
        }
        EXPECT_TRUE(In<QLabel>(frequencies, "lblSource").text().startsWith(language));
        EXPECT_EQ(In<QLabel>(frequencies, "lblComparison").text().contains(language + ':'),
                  language != QStringLiteral("English"));
    }
    reference.setCurrentIndex(0);
    EXPECT_EQ(In<QTableView>(frequencies, "tblLetters").model()->columnCount(), 3);

    Analyse(QStringLiteral("short"));
    EXPECT_EQ(In<QLabel>(frequencies, "lblComparison").text(),
              QStringLiteral("Closest language: needs at least 100 letters"));
}

// English of my own: a first line longer than the window shows shifted
// back, then more.
const QString kPlainEnglish = QStringLiteral(
    "When the last train had gone, the station master locked the waiting room for the night\n"
    "and watered the geraniums along the platform. Then he walked home under the bright "
    "stars, thinking about the letter his daughter had sent from the coast.");

// Each letter moved `shift` places on, or by the key's letters in turn.
QString Enciphered(const QString& plain, const QString& key) {
    QString cipher = plain;
    qsizetype at = 0;
    for (QChar& c : cipher) {
        const char16_t a = c.isUpper() ? u'A' : u'a';
        if (c.unicode() >= a && c.unicode() < a + 26) {
            const int shift = key[at++ % key.size()].unicode() - u'A';
            c = QChar(static_cast<char16_t>(a + (c.unicode() - a + shift) % 26));
        }
    }
    return cipher;
}

TEST_F(FrequencyWindowTest, ACaesarCiphertextFitsNoLanguageAndItsShiftGivesThePlainText) {
    Analyse(Enciphered(kPlainEnglish, QStringLiteral("D")));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral("Closest language: none fits (")));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblCaesarShift")
                    .text()
                    .startsWith(QStringLiteral("Caesar shift: 3 (D\u2192A) gives English, "
                                               "chi-squared ")));
    EXPECT_EQ(In<QLabel>(frequencies, "lblShiftedBack").text(),
              QStringLiteral("Shifted back: ") + kPlainEnglish.left(80) + QChar(0x2026));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblCoincidence")
                    .text()
                    .endsWith(QStringLiteral(": close to a natural language: one alphabet (plain "
                                             "text, transposition or simple substitution)")));
    // The text as analysed, whatever way the letters are counted.
    for (const int way : {0, 1}) {
        In<QComboBox>(frequencies, "cboLetters").setCurrentIndex(way);
        QGuiApplication::clipboard()->clear();
        In<QPushButton>(frequencies, "cmdCopyShiftedBack").click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kPlainEnglish) << "way " << way;
    }

    // A short one, after blank lines, as an imported file may begin.
    Analyse(QStringLiteral("\r\n\r\n") +
            Enciphered(QStringLiteral("Meet me by the old mill when the bells ring at noon."),
                       QStringLiteral("D")));
    EXPECT_EQ(In<QLabel>(frequencies, "lblCaesarShift").text(),
              QStringLiteral("Caesar shift: 3 (D\u2192A); too few letters to name the language"));
    EXPECT_EQ(In<QLabel>(frequencies, "lblShiftedBack").text(),
              QStringLiteral("Shifted back: Meet me by the old mill when the bells ring at noon."));

    Analyse(Enciphered(kPlainEnglish, QStringLiteral("LEMON")));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral("Closest language: none fits (")));
    EXPECT_FALSE(In<QLabel>(frequencies, "lblCaesarShift").isVisibleTo(&frequencies));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblCoincidence")
                    .text()
                    .endsWith(QStringLiteral(": close to random: several alphabets (for example "
                                             "Vigen\u00e8re) or random letters")));

    Analyse(kPlainEnglish);
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral("Closest language: English (chi-squared ")));
    EXPECT_FALSE(In<QPushButton>(frequencies, "cmdCopyShiftedBack").isVisibleTo(&frequencies));
}

TEST_F(FrequencyWindowTest, AVigenereTextGetsItsKeyAndATranspositionIsToldAsOne) {
    const QString plain =
        kPlainEnglish +
        QStringLiteral(
            "\nShe wrote that the fishing boats had come back early because of the storm, and "
            "that the whole village had gathered on the harbour wall to watch them.");
    Analyse(Enciphered(plain, QStringLiteral("LEMON")));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    EXPECT_EQ(In<QLabel>(frequencies, "lblCipherKind").text(),
              QStringLiteral("Kind: Vigen\u00e8re cipher, key LEMON"));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblPeriodicKey")
                    .text()
                    .startsWith(QStringLiteral(
                        "Vigen\u00e8re key: LEMON (period 5) gives English, chi-squared ")));
    EXPECT_EQ(In<QLabel>(frequencies, "lblDeciphered").text(),
              QStringLiteral("Deciphered: ") + plain.left(80) + QChar(0x2026));
    EXPECT_EQ(In<PeriodChart>(frequencies, "chtPeriods").Chosen(), 5);
    QGuiApplication::clipboard()->clear();
    In<QPushButton>(frequencies, "cmdCopyDeciphered").click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plain);

    QString reversed(plain);
    std::reverse(reversed.begin(), reversed.end());
    Analyse(reversed);
    EXPECT_EQ(In<QLabel>(frequencies, "lblCipherKind").text(),
              QStringLiteral("Kind: letters of English in another order: a transposition"));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral(
                        "Letters of English in another order: a transposition (chi-squared ")));
    EXPECT_FALSE(In<QPushButton>(frequencies, "cmdCopyDeciphered").isVisibleTo(&frequencies));
    EXPECT_FALSE(In<PeriodChart>(frequencies, "chtPeriods").isVisibleTo(&frequencies));

    Analyse(plain);
    EXPECT_EQ(In<QLabel>(frequencies, "lblCipherKind").text(),
              QStringLiteral("Kind: plain text in English"));
}

TEST_F(FrequencyWindowTest, ThePairsTabCountsTheAnalysedTextOnceInView) {
    Analyse(QStringLiteral("The, then"));
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    QTableView& pairs = In<QTableView>(frequencies, "tblPairs");
    EXPECT_EQ(pairs.model()->rowCount(), 0) << "not counted before the tab is shown";
    In<QTabWidget>(frequencies, "tabViews").setCurrentIndex(1);
    EXPECT_EQ(pairs.model()->rowCount(), 3);
    frequencies.CopyTable();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Pair\t")));

    Analyse(QStringLiteral("ab"));
    EXPECT_EQ(pairs.model()->rowCount(), 1) << "the tab in view follows the analysis";
}

TEST_F(FrequencyWindowTest, SaveChartWritesAPictureOfTheWindowsSize) {
    Analyse(kTenLetters);
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    frequencies.resize(700, 500);
    TemporaryFolder folder;
    const QString path = QString::fromStdString((folder.Path() / "chart.png").string());

    saveAnswer = std::nullopt;
    In<QPushButton>(frequencies, "cmdSaveChart").click();
    EXPECT_FALSE(QFile::exists(path)) << "cancelled";

    saveAnswer = path;
    In<QPushButton>(frequencies, "cmdSaveChart").click();
    const QImage saved(path);
    EXPECT_EQ(saved.size(), frequencies.size() * frequencies.devicePixelRatioF());
    EXPECT_TRUE(messages.empty());

    saveAnswer = QString::fromStdString((folder.Path() / "no folder" / "chart.png").string());
    In<QPushButton>(frequencies, "cmdSaveChart").click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].style, MessageStyle::Warning);
}

// Where the text was opened from, the chart is offered to be saved; where it
// was saved, the next save starts.
TEST_F(FrequencyWindowTest, SaveChartStartsWhereTheLastOpenOrSaveEnded) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "texts");
    std::filesystem::create_directory(folder.Path() / "pictures");
    dialogAnswer = folder.Write("texts/notes.txt", "abb ccc");
    Click("cmdOpen");
    Analyse(kTenLetters);
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    QPushButton& saveChart = In<QPushButton>(Frequencies(), "cmdSaveChart");

    saveAnswer = QtPath(folder.Path() / "pictures" / "chart.png");
    saveChart.click();
    saveAnswer = std::nullopt;
    saveChart.click();
    const QStringList expected = {QtPath(folder.Path() / "texts" / "letter-frequencies.png"),
                                  QtPath(folder.Path() / "pictures" / "letter-frequencies.png")};
    EXPECT_EQ(suggestedPaths.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// Some systems fade an inactive window's colours (Windows greys its
// highlight), which would leave the chart pale whenever another window is
// active.
TEST_F(FrequencyWindowTest, TheChartKeepsItsColoursWhenItsWindowIsInactive) {
    QPalette fading = QApplication::palette();
    const QColor barColour(0x1F, 0x4E, 0x9A);
    fading.setColor(QPalette::Active, QPalette::Highlight, barColour);
    fading.setColor(QPalette::Active, QPalette::Text, Qt::black);
    fading.setColor(QPalette::Active, QPalette::Base, Qt::white);
    fading.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xE0, 0xE0, 0xE0));
    fading.setColor(QPalette::Inactive, QPalette::Text, QColor(0xC8, 0xC8, 0xC8));
    fading.setColor(QPalette::Inactive, QPalette::Base, QColor(0xF4, 0xF4, 0xF4));
    fading.setColor(QPalette::Inactive, QPalette::Mid, QColor(0xF8, 0xF8, 0xF8));
    const ScopedPalette palette(fading);

    ResultWindow& results = Analyse(kTenLetters);
    OpenFromMenuOf(results.CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frequencies));
    // The chart without its focus frame, which only the active window has.
    In<QTableView>(frequencies, "tblLetters").setFocus();
    LetterChart& chart = In<LetterChart>(frequencies, "chart");
    const QImage active = chart.grab().toImage();

    results.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    ASSERT_FALSE(chart.isActiveWindow());
    const QImage inactive = chart.grab().toImage();
    qsizetype barPixels = 0;
    for (int y = 0; y < inactive.height(); ++y) {
        for (int x = 0; x < inactive.width(); ++x) {
            barPixels += inactive.pixelColor(x, y) == barColour;
        }
    }
    EXPECT_GT(barPixels, inactive.width() * inactive.height() / 50) << "bars of the active colour";
    EXPECT_TRUE(inactive == active) << "bars, grid, legend and lettering as in the active window";
}

TEST_F(FrequencyWindowTest, ResizesFromItsSmallestSizeToAFullScreenAndScreenReadersGetTheFigures) {
    Analyse(kTenLetters);
    OpenFromMenuOf(window->Results().Window()->CountBox(1));
    FrequencyWindow& frequencies = Frequencies();
    const LetterChart& chart = In<LetterChart>(frequencies, "chart");
    EXPECT_NE(frequencies.minimumSize(), frequencies.maximumSize());
    EXPECT_TRUE(frequencies.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Swedish names the longest source, which wraps in a narrow window, and
    // its column widens the table; without one the window fits a screen 800
    // pixels wide.
    QComboBox& reference = In<QComboBox>(frequencies, "cboReference");
    for (const QString& language : {QStringLiteral("Swedish"), QStringLiteral("None")}) {
        reference.setCurrentText(language);
        frequencies.resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_GE(chart.width(), chart.minimumSizeHint().width())
            << "every label still fits; " << language.toStdString();
        EXPECT_GE(chart.height(), chart.minimumSizeHint().height()) << language.toStdString();
    }
    frequencies.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(chart.width(), chart.minimumSizeHint().width());

    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(&In<QTableView>(frequencies, "tblLetters"));
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 26);
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(&const_cast<LetterChart&>(chart));
    EXPECT_EQ(picture->role(), QAccessible::Chart);
    EXPECT_TRUE(picture->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Letters by frequency: D 40.00%, C 30.00%, "
                                               "B 20.00%, A 10.00%, E 0.00%")));
}

// Counting every letter, a text of several scripts is no language: the
// line gives the scripts' shares, the first four by name.
TEST_F(FrequencyWindowTest, ATextOfSeveralScriptsGetsTheirSharesInsteadOfALanguage) {
    const QString english =
        QStringLiteral("the harbour was quiet that morning and the boats rocked ");
    const QString greek = QStringLiteral("\u03c4\u03bf \u03bb\u03b9\u03bc\u03ac\u03bd\u03b9 ");
    const QString russian = QStringLiteral("\u0441\u0442\u0430\u0440\u0430\u044f ");
    Analyse(english.repeated(3) + greek.repeated(4) + russian.repeated(3) +
            QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0561\u0562 \u10d0"));
    window->Results().ShowFrequencies();
    FrequencyWindow& frequencies = Frequencies();
    In<QComboBox>(frequencies, "cboLetters").setCurrentText(QStringLiteral("All letters"));
    // 138 Latin, 32 Greek, 18 Cyrillic, 4 Hebrew, 2 Armenian, 1 Georgian.
    EXPECT_EQ(In<QLabel>(frequencies, "lblComparison").text(),
              QStringLiteral("Closest language: none, the letters are of several scripts: "
                             "Latin 71 %, Greek 16 %, Cyrillic 9 %, Hebrew 2 %, 2 others 2 %"));
    In<QComboBox>(frequencies, "cboLetters").setCurrentText(QStringLiteral("A\u2013Z"));
    EXPECT_TRUE(In<QLabel>(frequencies, "lblComparison")
                    .text()
                    .startsWith(QStringLiteral("Closest language: English (chi-squared ")));
}

// At its smallest the pairs' tables still show eight rows each; Escape
// closes it, and it opens again where it was.
TEST_F(FrequencyWindowTest, AtItsSmallestShowsEightPairsAndReopensWhereEscapeClosedIt) {
    Analyse(QStringLiteral("the then that this with").repeated(4));
    window->Results().ShowFrequencies();
    FrequencyWindow& frequencies = Frequencies();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frequencies));
    In<QTabWidget>(frequencies, "tabViews").setCurrentIndex(1);
    frequencies.resize(1, 1);
    QCoreApplication::processEvents();
    for (const char* name : {"tblPairs", "tblTriples"}) {
        const QTableView& table = In<QTableView>(frequencies, name);
        EXPECT_GE(table.viewport()->height(), 8 * table.rowHeight(0)) << name;
    }
    const QRect screen = frequencies.screen()->availableGeometry();
    const QRect placed(screen.topLeft() + QPoint(30, 20),
                       frequencies.minimumSizeHint() + QSize(40, 30));
    frequencies.setGeometry(placed);
    QCoreApplication::processEvents();
    const QRect left = frequencies.geometry();

    QTest::keyClick(&frequencies, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->Results().Frequencies().Window(), nullptr) << "closed by Escape";
    window->Results().ShowFrequencies();
    EXPECT_EQ(Frequencies().geometry(), left);
}

}  // namespace
}  // namespace tallywick::ui
