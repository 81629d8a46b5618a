// The main window's text box edited as a plain text box is: moves, selection
// with Shift and the mouse, line breaks taken whole, typing undone a step at
// a time, the clipboard, composed input, its menu, and its text told to
// assistive technology.

#include "ui/toolkit/text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollBar>

#include "tests/ui/window_test.h"

namespace tallywick::ui {
namespace {

// Before each test, SetUp calls ShowActiveWindow and only then focuses the text box, so the events
// that follow reach it as focused input. The helpers below drive the box through key and mouse
// events alone.
class TextBoxTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        ShowActiveWindow();
        TextBox().setFocus();
    }

    // Each line break pressed as Return.
    void Type(const QString& text) {
        // Splitting "a\nb" gives "a", Return, then "b". A trailing "\n" ends with one Return
        // followed by an empty piece.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line != 0) {
                Press(Qt::Key_Return);
            }
            QTest::keyClicks(&TextBox(), lines[line]);
        }
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&TextBox(), key, modifiers);
    }
    std::u16string Selected() {
        // Shift+Left leaves the caret before the anchor, so min and max order the two ends of the
        // selection. When caret and anchor are equal, the selection is empty.
        const std::uint64_t caret = TextBox().Caret();
        const std::uint64_t anchor = TextBox().Anchor();
        return TextBox().TextOf(std::min(caret, anchor), std::max(caret, anchor)).toStdU16String();
    }
    // Where a position of the text lies in the viewport, halfway down its line.
    QPoint PointOf(std::uint64_t at) {
        // The point lies one pixel inside the left edge of the place, halfway down its height.
        const QRect place = TextBox().PlaceOf(at);
        return {place.left() + 1, place.center().y()};
    }
};

// Typed "one two\nthree" is stored as "one two\r\nthree", so Home on the second line gives 9
// (seven characters plus CR LF), and one Left from there lands on 7, past both CR and LF.
// Replacing the selected "wo" with "o" gives "one to".
TEST_F(TextBoxTest, ArrowsHomeAndEndMoveAndShiftSelects) {
    Type(QStringLiteral("one two\nthree"));
    Press(Qt::Key_Home);
    EXPECT_EQ(TextBox().Caret(), 9u);
    Press(Qt::Key_Left);
    EXPECT_EQ(TextBox().Caret(), 7u) << "the line break is one step";
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), u"wo");
    Type(QStringLiteral("o"));
    EXPECT_EQ(BoxText(), u"one to\r\nthree");
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(TextBox().Caret(), TextBox().Size());
    Press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selected(), u"one to\r\nthree");
}

// From 0, Ctrl+Right stops at each word's start: 6 ("beta") and then 12 ("gamma"), because "beta,
// " counts as one word with its comma and blank. Ctrl+Shift+Left from 12 then selects back to 6.
TEST_F(TextBoxTest, CtrlArrowsMoveAWordAtATime) {
    Type(QStringLiteral("alpha beta, gamma"));
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(TextBox().Caret(), 6u);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(TextBox().Caret(), 12u);
    Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selected(), u"beta, ");
}

// The box holds "ab\r\ncd". Backspace at 4 removes both units of the break. Return inserts a new
// CR LF with the caret at 4, Left moves it to 2, and Delete again removes the pair whole.
TEST_F(TextBoxTest, BackspaceAndDeleteTakeALineBreakWhole) {
    Type(QStringLiteral("ab\ncd"));
    Press(Qt::Key_Home);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(BoxText(), u"abcd");
    Press(Qt::Key_Return);
    Press(Qt::Key_Left);
    Press(Qt::Key_Delete);
    EXPECT_EQ(BoxText(), u"abcd");
}

// arg(line, 3, 10, '0') pads to three digits, so every line is "line NNN", eight characters long,
// plus CR LF, ten units in all. End gives column 8, Down gives 10 + 8, and Up returns to 8.
TEST_F(TextBoxTest, UpAndDownKeepTheColumnAndPageDownGoesAPage) {
    QString lines;
    for (int line = 0; line < 200; ++line) {
        lines += QStringLiteral("line %1\n").arg(line, 3, 10, QLatin1Char('0'));
    }
    TextBox().SetText(lines);
    Press(Qt::Key_End);
    Press(Qt::Key_Down);
    EXPECT_EQ(TextBox().Caret(), 10u + 8u);
    Press(Qt::Key_Up);
    EXPECT_EQ(TextBox().Caret(), 8u);
    Press(Qt::Key_PageDown);
    EXPECT_GT(TextBox().Caret(), 2 * 10u);
    EXPECT_GT(TextBox().verticalScrollBar()->value(), 0) << "the view follows the page";
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(TextBox().verticalScrollBar()->value(), TextBox().verticalScrollBar()->maximum());
}

// Moving the caret between "abc" and "d" splits the typing into two undo steps. Ctrl+Y and
// Ctrl+Shift+Z both redo.
TEST_F(TextBoxTest, TypingIsUndoneAStepAtATime) {
    Type(QStringLiteral("abc"));
    Press(Qt::Key_Left);
    Type(QStringLiteral("d"));
    ASSERT_EQ(BoxText(), u"abdc");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), u"abc");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), u"");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), u"abc");
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(BoxText(), u"abdc");
}

// Ctrl+Shift+Left from the end (7) goes back to 5, the start of "me", so the cut takes "me" and
// leaves "copy ". The pasted "\n" is stored as CR LF.
TEST_F(TextBoxTest, CutCopyAndPasteGoThroughTheClipboard) {
    Type(QStringLiteral("copy me"));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copy me"));
    Press(Qt::Key_End);
    Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("me"));
    EXPECT_EQ(BoxText(), u"copy ");
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), u"copy a\r\nb");
}

// The text is "first words\r\nsecond line". Position 6 starts "words". Position 19 ends "second"
// (11 + 2 + 6), and a double-click at 15 falls inside "second", which runs from 13 to 19.
TEST_F(TextBoxTest, TheMouseSelects) {
    TextBox().SetText(QStringLiteral("first words\nsecond line"));
    QWidget& viewport = *TextBox().viewport();
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::NoModifier, PointOf(6));
    EXPECT_EQ(TextBox().Caret(), 6u);
    QTest::mouseClick(&viewport, Qt::LeftButton, Qt::ShiftModifier, PointOf(19));
    EXPECT_EQ(Selected(), u"words\r\nsecond");
    QTest::mouseDClick(&viewport, Qt::LeftButton, Qt::NoModifier, PointOf(15));
    EXPECT_EQ(Selected(), u"second");
}

TEST_F(TextBoxTest, ASelectionDraggedBelowTheBoxScrollsOn) {
    QString lines;
    for (int line = 0; line < 500; ++line) {
        lines += QStringLiteral("line\n");
    }
    TextBox().SetText(lines);
    QWidget& viewport = *TextBox().viewport();
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::NoModifier, PointOf(0));
    // A single move with the left button held, sent to a point 20 pixels below the viewport. The
    // scroll value is read right after it and again 300 ms later with no further moves, so the box
    // must go on scrolling by itself while the mouse stays outside.
    const QPointF below(5, viewport.height() + 20);
    QMouseEvent drag(QEvent::MouseMove, below, viewport.mapToGlobal(below), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &drag);
    const int scrolled = TextBox().verticalScrollBar()->value();
    QTest::qWait(300);
    EXPECT_GT(TextBox().verticalScrollBar()->value(), scrolled);
    QTest::mouseRelease(&viewport, Qt::LeftButton, Qt::NoModifier, below.toPoint());
    EXPECT_EQ(TextBox().Anchor(), 0u);
    EXPECT_GT(TextBox().Caret(), 0u);
}

// A long line is laid out a stretch at a time; a character whose two halves
// fall at a stretch's end is still one.
TEST_F(TextBoxTest, ALongLineKeepsItsCharactersWhole) {
    // 4095 'a's put the two UTF-16 halves of the following character at units 4095 and 4096, with
    // 'b' at 4097. From the end (4098), the first Left lands on 4097 and the second on 4095,
    // stepping over both halves at once.
    const QString line = QString(4095, QLatin1Char('a')) + QStringLiteral("\U0001F600b");
    TextBox().SetText(line);
    Press(Qt::Key_End);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(TextBox().Caret(), 4095u);
    EXPECT_LT(TextBox().PlaceOf(4095).left(), TextBox().PlaceOf(4097).left());
    EXPECT_EQ(TextBox().PositionAt(TextBox().PlaceOf(4098).center()), 4098u);
}

TEST_F(TextBoxTest, TheFarEndOfAVeryLongLineIsInReach) {
    // The caret at 3,000,000 must be in view, and a point placed there must map back to its
    // position. Typing "x" there leaves the CR of the following break directly after it.
    const QString line(3'000'000, QLatin1Char('w'));
    TextBox().SetText(line + QStringLiteral("\nnext"));
    Press(Qt::Key_End);
    EXPECT_EQ(TextBox().Caret(), 3'000'000u);
    const QRect caret = TextBox().PlaceOf(TextBox().Caret());
    EXPECT_TRUE(TextBox().viewport()->rect().intersects(caret)) << "the caret is in sight";
    EXPECT_EQ(TextBox().PositionAt(TextBox().PlaceOf(2'999'990).center()), 2'999'990u);
    Type(QStringLiteral("x"));
    EXPECT_EQ(TextBox().TextOf(2'999'999, 3'000'002), QStringLiteral("wx\r"));
}

TEST_F(TextBoxTest, ComposedInputGoesIn) {
    Type(QStringLiteral("a"));
    // A composing string with no commit leaves the text untouched. Only the committed "é" is
    // inserted.
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QApplication::sendEvent(&TextBox(), &composing);
    EXPECT_EQ(BoxText(), u"a");
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&TextBox(), &committed);
    EXPECT_EQ(BoxText(), u"a\u00e9");
}

TEST_F(TextBoxTest, ItsMenuOffersTheEditingCommands) {
    Type(QStringLiteral("menu"));
    // The menu is looked up as a child of the box, and '&' mnemonic marks are removed before the
    // names are compared. The last entry, Select All, is then triggered, and the menu is closed
    // because it is still open once sendEvent returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            TextBox().viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(TextBox().viewport(), &event);
    auto* menu = TextBox().findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            names << action->text().remove(QLatin1Char('&'));
        }
    }
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut"),
                           QStringLiteral("Copy"), QStringLiteral("Paste"),
                           QStringLiteral("Delete"), QStringLiteral("Select All")}));
    menu->actions().constLast()->trigger();
    EXPECT_EQ(Selected(), u"menu");
    menu->close();
}

TEST_F(TextBoxTest, AssistiveTechnologyReadsAndEditsTheText) {
    Type(QStringLiteral("read\nme"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&TextBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    // Here the CR LF counts as two units: "read\r\nme" has 8 characters, and the cursor at its end
    // reports 8. The insertion at 4 goes in before the CR.
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(0, 8), QStringLiteral("read\r\nme"));
    EXPECT_EQ(text->cursorPosition(), 8);
    QAccessibleEditableTextInterface* editable = box->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(4, QStringLiteral(" on"));
    EXPECT_EQ(BoxText(), u"read on\r\nme");
}

TEST_F(TextBoxTest, TabLeavesTheBox) {
    // Tab inserts nothing and moves the focus to another widget.
    Press(Qt::Key_Tab);
    EXPECT_EQ(BoxText(), u"");
    EXPECT_NE(QApplication::focusWidget(), &TextBox());
}

}  // namespace
}  // namespace tallywick::ui
