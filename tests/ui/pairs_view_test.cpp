/*
 * Exercises the pair and triple view and its heat map on short texts whose counts can be worked
 * out by hand. The view tests read the tables as copied text and as shown rows, and use header
 * clicks, the copy button and Ctrl+C. The heat map tests check which cell a point falls in, the
 * tool tips and the accessible summary. At three sizes they check, from grabbed images, the cell
 * geometry, the shading and where the labels go. In finds controls by object name and throws when
 * one is missing.
 */
#include "ui/letters/pairs_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <stdexcept>
#include <string>

#include "ui/letters/pair_heat_map.h"

namespace tallywick::ui {
namespace {

// TH 2, HE 2, EN 1; THE 2, HEN 1.
constexpr std::u16string_view kTheThen = u"The, then";

// Row-major index in the 26 × 26 grid, for upper-case A to Z only: "TH" is 19 × 26 + 7 = 501.
int PairIndex(const char (&pair)[3]) { return (pair[0] - 'A') * 26 + (pair[1] - 'A'); }

class PairsViewTest : public testing::Test {
protected:
    // Throwing instead of returning null makes a renamed control end the test with its name rather
    // than a crash.
    template <typename Control>
    Control& In(const char* name) {
        auto* control = view.findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            throw std::runtime_error(std::string("no control ") + name);
        }
        return *control;
    }

    // The first column down the table, as shown.
    QString Names(const char* table) {
        const QAbstractItemModel& model = *In<QTableView>(table).model();
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            names << model.index(row, 0).data().toString();
        }
        return names.join(QLatin1Char(' '));
    }

    void ClickHeader(const char* table, int column) {
        QHeaderView& header = *In<QTableView>(table).horizontalHeader();
        // The middle of the section in viewport coordinates, where the header takes mouse clicks.
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                            header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
    }

    PairsView view;
};

TEST_F(PairsViewTest, ListsThePairsAndTriplesThatOccurTheCommonestFirst) {
    view.ShowCounts(CountPairsAndTriples(kTheThen));
    // Of five pairs, TH and HE have 2 each, 40.00, and EN has 1, 20.00, with HE listed before TH
    // at the tie; of three triples, THE has 2, 66.67.
    EXPECT_EQ(view.PairsText(), QStringLiteral("Pair\tCount\tShare %\tEnglish %\n"
                                               "HE\t2\t40.00\t3.07\n"
                                               "TH\t2\t40.00\t3.56\n"
                                               "EN\t1\t20.00\t1.45\n"));
    EXPECT_EQ(view.TriplesText(), QStringLiteral("Triple\tCount\tShare %\n"
                                                 "THE\t2\t66.67\n"
                                                 "HEN\t1\t33.33\n"));
    EXPECT_TRUE(In<QLabel>("lblPairSource")
                    .text()
                    .startsWith(QStringLiteral(
                        "English pair shares: P. Norvig, \"English Letter Frequency Counts")));

    // "Ox" gives the one pair OX and no triple, so the triples table keeps only its heading.
    view.ShowCounts(CountPairsAndTriples(u"Ox"));
    EXPECT_EQ(view.PairsText(),
              QStringLiteral("Pair\tCount\tShare %\tEnglish %\nOX\t1\t100.00\t\u2013\n"))
        << "a pair English does not list has a dash for its reference";
    const QAbstractItemModel& pairs = *In<QTableView>("tblPairs").model();
    EXPECT_EQ(pairs.index(0, 3).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Not in the published table"));
    EXPECT_EQ(view.TriplesText(), QStringLiteral("Triple\tCount\tShare %\n"));
}

// As text, "9" would sort above "10", and an empty reference anywhere.
TEST_F(PairsViewTest, HeadersSortByTheNumbersEitherWay) {
    // Spaces split the words, giving AB 10, TH 9 and EN 1, out of 20 pairs.
    const QString text = QStringLiteral("ab ").repeated(10) + QStringLiteral("th ").repeated(9) +
                         QStringLiteral("en");
    view.ShowCounts(CountPairsAndTriples(text.toStdU16String()));
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("AB TH EN"));
    // The rows start by count, largest first, so a click on Count reverses them.
    ClickHeader("tblPairs", 1);
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("EN TH AB"));
    // English first sorts largest first, TH at 3.56 and then EN at 1.45, with AB, which has no
    // reference, last; the second click puts AB first.
    ClickHeader("tblPairs", 3);
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("TH EN AB")) << "the commonest in English first";
    ClickHeader("tblPairs", 3);
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("AB EN TH"));
    // Pair sorts A to Z on its first click and Z to A on the next.
    ClickHeader("tblPairs", 0);
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("AB EN TH"));
    ClickHeader("tblPairs", 0);
    EXPECT_EQ(Names("tblPairs"), QStringLiteral("TH EN AB"));
    // AB, with 10 of 20 pairs, is last in the order shown.
    EXPECT_TRUE(view.PairsText().endsWith(QStringLiteral("\nAB\t10\t50.00\t\u2013\n")))
        << "copied in the order shown";
}

TEST_F(PairsViewTest, CopyPutsATableOnTheClipboardAndCtrlCCopiesTheTableInUse) {
    view.ShowCounts(CountPairsAndTriples(kTheThen));
    QGuiApplication::clipboard()->clear();
    In<QPushButton>("cmdCopyPairs").click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), view.PairsText());

    // The window around the view copies something of its own with Ctrl+C.
    int windowCopies = 0;
    // A window-level shortcut on the same keys: its count staying at 0 shows that the focused
    // table took Ctrl+C itself.
    QObject::connect(new QShortcut(QKeySequence::Copy, &view), &QShortcut::activated, &view,
                     [&windowCopies] { ++windowCopies; });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QTableView& triples = In<QTableView>("tblTriples");
    triples.setFocus();
    // Only one cell is current, yet the whole triples table is copied.
    triples.setCurrentIndex(triples.model()->index(1, 1));
    QTest::keyClick(&triples, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), view.TriplesText());
    EXPECT_EQ(windowCopies, 0);
}

class PairHeatMapTest : public testing::Test {
protected:
    // The map is created on the heap with holder as its parent, which deletes it; holder is
    // declared first, so it exists when the map is built.
    PairHeatMapTest() : map(*new PairHeatMap(holder)) {
        map.SetCounts(CountPairsAndTriples(kTheThen).pairs);
    }

    QWidget holder;
    PairHeatMap& map;
};

TEST_F(PairHeatMapTest, ACellsToolTipGivesItsPairsCountAndShare) {
    map.resize(400, 300);
    const QPoint th = map.CellOf(PairIndex("TH")).center();
    EXPECT_EQ(map.PairAt(th), PairIndex("TH"));
    // EN is 1 of 5 pairs, 20.00%; QZ, never seen, still has a tool tip.
    EXPECT_EQ(map.PairToolTip(PairIndex("EN")), QStringLiteral("EN: 1 (20.00%)"));
    EXPECT_EQ(map.PairToolTip(PairIndex("QZ")), QStringLiteral("QZ: 0 (0.00%)"));
    EXPECT_EQ(map.PairAt(QPoint(1, 1)), std::nullopt) << "outside the grid";
    // A point one pixel past the bottom-right of ZZ, the last cell, lies outside every cell.
    EXPECT_EQ(map.PairAt(map.CellOf(PairIndex("ZZ")).bottomRight() + QPoint(1, 1)), std::nullopt);

    holder.show();
    // A tool tip help event at the centre of TH, as a hover would send.
    QHelpEvent hover(QEvent::ToolTip, th, map.mapToGlobal(th));
    QApplication::sendEvent(&map, &hover);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("TH: 2 (40.00%)"));
    QToolTip::hideText();
    EXPECT_TRUE(map.accessibleDescription().contains(QStringLiteral("Commonest: HE 2, TH 2, EN 1")))
        << map.accessibleDescription().toStdString();
}

// From the smallest window to a full screen the cells stay square, pairs
// seen once or thirty times stay visible and apart beside one seen a
// thousand times, the labels show, at least every other letter, and none
// runs into the grid. The colours are the
// active window's, though the map's window is not active.
TEST_F(PairHeatMapTest, ShadesTheCellsAtEverySizeWithTheLabelsClearOfThem) {
    QPalette palette;
    // The inactive highlight and text are green, so the expected blue cells and red labels show
    // that the map paints with the active colours.
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 255));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(255, 0, 0));
    palette.setColor(QPalette::Active, QPalette::Mid, QColor(128, 128, 128));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 255, 0));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0, 255, 0));
    map.setPalette(palette);
    PairCounts counts{};
    // Counts of 1000, 30 and 1 check that rare pairs stay visible beside a common one.
    counts[static_cast<std::size_t>(PairIndex("TH"))] = 1000;
    counts[static_cast<std::size_t>(PairIndex("HE"))] = 30;
    counts[static_cast<std::size_t>(PairIndex("EN"))] = 1;
    map.SetCounts(counts);
    map.resize(map.minimumSizeHint());
    EXPECT_GE(map.CellOf(0).width(), 9) << "cells to point at in the smallest window";
    ASSERT_LE(map.minimumSizeHint().width(), 260);
    holder.show();
    QWidget active;
    active.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
    ASSERT_FALSE(map.isActiveWindow());

    for (const QSize size : {map.minimumSizeHint(), QSize(260, 260), QSize(1200, 1000)}) {
        map.resize(size);
        const QImage image = map.grab().toImage();
        ASSERT_EQ(image.size(), size);
        const QRect first = map.CellOf(0);
        // The grid spans from the first cell, AA, to the last, ZZ.
        const QRect grid = first.united(map.CellOf(26 * 26 - 1));
        EXPECT_EQ(first.width(), first.height());
        EXPECT_EQ(grid.width(), 26 * first.width());
        EXPECT_TRUE(QRect(QPoint(), size).contains(grid));

        const QColor th = image.pixelColor(map.CellOf(PairIndex("TH")).center());
        const QColor he = image.pixelColor(map.CellOf(PairIndex("HE")).center());
        const QColor en = image.pixelColor(map.CellOf(PairIndex("EN")).center());
        EXPECT_EQ(th, QColor(0, 0, 255)) << "the commonest in full";
        // Shading runs from white toward blue, keeping blue at 255 and lowering red, so a pair
        // seen once must bring red below 220.
        EXPECT_LT(en.red(), 220) << "a pair seen once, still clearly shaded";
        EXPECT_EQ(en.blue(), 255);
        EXPECT_GT(en.red() - he.red(), 40) << "rare pairs tell apart, far below the commonest";
        EXPECT_EQ(image.pixelColor(map.CellOf(PairIndex("QZ")).center()), QColor(Qt::white));

        int labelPixels = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only the labels are red; the cells and lines are greys and blues.
                if (pixel.red() > pixel.green() + 60) {
                    // White, blue, their blends and the grey Mid have no more red than green, so
                    // only red text pixels pass the test.
                    ++labelPixels;
                    ASSERT_FALSE(grid.contains(x, y))
                        << "at " << x << "," << y << " in " << size.width() << "x" << size.height();
                }
            }
        }
        // 260 is 13 letters, every other one, on both sides, times 10 pixels.
        EXPECT_GT(labelPixels, 13 * 2 * 10) << "every other letter on both sides at least";
    }
}

}  // namespace
}  // namespace tallywick::ui
