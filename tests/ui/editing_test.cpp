// Editing the text box as people do: every way of making a line break reads
// as CR LF, Return presses a focused button, and an import is one step that
// Ctrl+Z takes back.

#include <QClipboard>
#include <QSignalSpy>

#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"
#include "tests/ui/window_test.h"
#include "ui/toolkit/text_box.h"

namespace tallywick::ui {
namespace {

using testing_rows::PrintTo;

class EditingTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        ShowActiveWindow();
    }

    void Type(const QString& text) { QTest::keyClicks(&TextBox(), text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&TextBox(), key, modifiers);
    }

    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&TextBox(), Qt::Key_V, Qt::ControlModifier);
    }

    void ImportFile(std::string_view bytes) {
        dialogAnswer = folder.Write("lines.txt", bytes);
        Click("cmdOpen");
    }

    TemporaryFolder folder;
};

struct LineBreakCase {
    const char* name;
    std::function<void(EditingTest&)> breakLine;
};

class LineBreaks : public EditingTest, public testing::WithParamInterface<LineBreakCase> {};

TEST_P(LineBreaks, ReadAsCrLf) {
    Type(QStringLiteral("ab"));
    GetParam().breakLine(*this);
    Type(QStringLiteral("cd"));
    EXPECT_EQ(window->ReadInputText(), u"ab\r\ncd");
}

LineBreakCase Pressed(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return {name, [=](EditingTest& test) { test.Press(key, modifiers); }};
}

LineBreakCase Pasted(const char* name, const QString& text) {
    return {name, [=](EditingTest& test) { test.Paste(text); }};
}

INSTANTIATE_TEST_SUITE_P(
    TextBox, LineBreaks,
    testing::Values(Pressed("Return", Qt::Key_Return, Qt::NoModifier),
                    Pressed("ShiftReturn", Qt::Key_Return, Qt::ShiftModifier),
                    Pressed("KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier),
                    Pressed("ShiftKeypadEnter", Qt::Key_Enter,
                            Qt::KeypadModifier | Qt::ShiftModifier),
                    Pasted("PastedCrLf", QStringLiteral("\r\n")),
                    Pasted("PastedLf", QStringLiteral("\n")),
                    Pasted("PastedCr", QStringLiteral("\r")),
                    Pasted("PastedLineSeparator", QString(QChar::LineSeparator)),
                    Pasted("PastedParagraphSeparator", QString(QChar::ParagraphSeparator))),
    testing_rows::RowName<LineBreakCase>);

TEST_F(EditingTest, ImportedLineBreaksReadAsCrLf) {
    Type(QStringLiteral("ab"));
    // LF, CR and U+2028 (UTF-8 E2 80 A8) inside an item.
    ImportFile(
        "c\nd\re\xE2\x80\xA8"
        "f");
    EXPECT_EQ(window->ReadInputText(), u"ab\r\nc\r\nd\r\ne\r\nf\r\n\r\n");
}

TEST_F(EditingTest, ShiftReturnCountsAsTwoMiscCharacters) {
    Type(QStringLiteral("ab"));
    QTest::keyClick(&TextBox(), Qt::Key_Return, Qt::ShiftModifier);
    Type(QStringLiteral("cd"));
    Click("cmdAnalyse");
    ASSERT_NE(window->Results().Window(), nullptr);
    EXPECT_EQ(window->Results().Window()->CountBox(27).text(), QStringLiteral(" 2"));
}

struct ButtonKeyCase {
    const char* name;
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class ButtonKeys : public EditingTest, public testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeys, PressTheFocusedButtonOnce) {
    auto& button = Find<QPushButton>(GetParam().button);
    button.setFocus();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button.isDefault()) << "no button becomes the default";
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ButtonKeys,
    testing::Values(ButtonKeyCase{"OpenReturn", "cmdOpen", Qt::Key_Return, Qt::NoModifier},
                    ButtonKeyCase{"OpenEnter", "cmdOpen", Qt::Key_Enter, Qt::KeypadModifier},
                    ButtonKeyCase{"AnalyseReturn", "cmdAnalyse", Qt::Key_Return, Qt::NoModifier},
                    ButtonKeyCase{"AnalyseEnter", "cmdAnalyse", Qt::Key_Enter, Qt::KeypadModifier},
                    ButtonKeyCase{"AnalyseSpace", "cmdAnalyse", Qt::Key_Space, Qt::NoModifier},
                    ButtonKeyCase{"ExitReturn", "cmdExit", Qt::Key_Return, Qt::NoModifier},
                    ButtonKeyCase{"ExitEnter", "cmdExit", Qt::Key_Enter, Qt::KeypadModifier}),
    testing_rows::RowName<ButtonKeyCase>);

TEST_F(EditingTest, ReturnInTheTextBoxStillPressesNoButton) {
    Find<QPushButton>("cmdAnalyse").setFocus();
    TextBox().setFocus();
    QSignalSpy clicks(&Find<QPushButton>("cmdAnalyse"), &QPushButton::clicked);
    QTest::keyClick(&TextBox(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(BoxText(), u"\r\n");
}

TEST_F(EditingTest, AnImportIsOneStepThatUndoTakesBack) {
    Type(QStringLiteral("typed"));
    ImportFile("one,two\r\n");
    ASSERT_EQ(BoxText(), u"typed\r\none\r\ntwo\r\n\r\n");

    TextBox().setFocus();
    QTest::keyClick(&TextBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), u"typed");
    QTest::keyClick(&TextBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(BoxText(), u"typed") << "the typing before the import stays undoable";
    TextBox().Redo();
    TextBox().Redo();
    EXPECT_EQ(BoxText(), u"typed\r\none\r\ntwo\r\n\r\n");
}

// A long text goes into the box a piece at a time, still one step; stopped
// part way, the box is as it was, with nothing to redo.
TEST_F(EditingTest, ALongTextIsOneStepAndAStopLeavesTheBoxAsItWas) {
    Type(QStringLiteral("typed"));
    std::u16string lines;
    while (lines.size() < (std::size_t{5} << 20)) {
        lines += u"a line of a long text\r\n";
    }
    const auto replace = [&](int piecesTaken) {
        int pieces = 0;
        return TextBox().ReplaceText(
            u"typed\r\n" + lines, [&](std::size_t, std::size_t) { return ++pieces < piecesTaken; });
    };
    EXPECT_FALSE(replace(2));
    EXPECT_EQ(BoxText(), u"typed");
    EXPECT_FALSE(TextBox().CanRedo());

    EXPECT_TRUE(replace(1'000'000));
    EXPECT_EQ(BoxText(), u"typed\r\n" + lines);
    TextBox().Undo();
    EXPECT_EQ(BoxText(), u"typed");
}

// A paste the box could not hold is refused with a word, the text kept; one
// that fits, in the place of a selection, goes in.
TEST_F(EditingTest, APasteLargerThanTheBoxCanHoldIsRefused) {
    TextBox().LimitCapacity(10);
    Type(QStringLiteral("typed"));
    Paste(QStringLiteral("123456"));
    EXPECT_EQ(BoxText(), u"typed");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt,
              "This text is too large for the text box: 6 characters, where the box holds at most "
              "10 on this computer (5 of them in use now).");
    EXPECT_EQ(messages[0].title, "Error 7 occured");

    Press(Qt::Key_A, Qt::ControlModifier);
    Paste(QStringLiteral("1234567890"));
    EXPECT_EQ(BoxText(), u"1234567890");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(EditingTest, AReplacementOfTheWholeTextIsOneStepToo) {
    Type(QStringLiteral("typed"));
    window->ReplaceInputText(u"other\r\ntext");
    EXPECT_EQ(BoxText(), u"other\r\ntext");
    TextBox().Undo();
    EXPECT_EQ(BoxText(), u"typed");
}

}  // namespace
}  // namespace tallywick::ui
