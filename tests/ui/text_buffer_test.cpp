// The text box's store: line breaks made CR LF, the gap buffer and its line
// starts through random edits, and the steps of its undo.

#include "ui/toolkit/text_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ui/toolkit/text_box_history.h"
#include "ui/toolkit/text_line_breaks.h"

namespace tallywick::ui {
namespace {

TEST(LineBreaks, EveryKindBecomesCrLf) {
    // Lone CR, lone LF, U+2028, U+2029 and CR LF each become one CR LF. In "\r\r\n" the first CR
    // is a break of its own and the CR LF stays one. The final break gives a last line start at
    // 23, which is the size of the text. The null second argument passes no callback.
    std::u16string text = u"a\rb\nc\u2028d\u2029e\r\nf\r\r\ng\n";
    const auto starts = MakeCrLf(text, nullptr);
    EXPECT_EQ(text, u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\r\ng\r\n");
    ASSERT_TRUE(starts.has_value());
    EXPECT_EQ(*starts, LineStartsOf(text));
    EXPECT_EQ(*starts, (std::vector<std::uint64_t>{0, 3, 6, 9, 12, 15, 18, 20, 23}));
}

TEST(LineBreaks, AStoppedPassLeavesTheTextAsItWas) {
    std::u16string text;
    // 3 << 20 is 3,145,728 units, built from "line\n" pieces. A callback that returns false stops
    // the pass: no starts come back and the text is unchanged.
    while (text.size() < (std::size_t{3} << 20)) {
        text += u"line\n";
    }
    const std::u16string before = text;
    EXPECT_FALSE(MakeCrLf(text, [](std::size_t, std::size_t) { return false; }).has_value());
    EXPECT_EQ(text, before);
}

// The buffer and its line starts against a plain string after each edit.
TEST(TextBuffer, RandomEditsKeepTheTextAndItsLines) {
    // The fixed seed makes every run edit the same way.
    std::mt19937 random(7);
    TextBuffer buffer;
    std::u16string expected;
    const std::u16string pieces[] = {
        u"", u"x", u"word ", u"\r\n", u"a\r\nb", u"\r\n\r\n", u"long line of text"};
    for (int edit = 0; edit < 3000; ++edit) {
        // An edit position that falls after a CR moves back one, so no edit splits a CR LF pair.
        // Every CR here comes from a piece that follows it with LF.
        const auto boundary = [&] {
            auto at = std::uniform_int_distribution<std::size_t>(0, expected.size())(random);
            return at != 0 && at < expected.size() && expected[at - 1] == u'\r' ? at - 1 : at;
        };
        std::size_t from = boundary();
        std::size_t to = boundary();
        if (from > to) {
            std::swap(from, to);
        }
        const std::u16string& with = pieces[random() % std::size(pieces)];
        // Replace returns the text it removed. The empty piece makes a pure delete, and from == to
        // makes a pure insert. The full text is compared only every 100 edits, but the line starts
        // are checked after each one.
        EXPECT_EQ(buffer.Replace(from, to, with), expected.substr(from, to - from));
        expected.replace(from, to - from, with);
        ASSERT_EQ(buffer.Size(), expected.size());
        if (edit % 100 == 0) {
            ASSERT_EQ(buffer.View(), expected);
        }
        const std::vector<std::uint64_t> starts = LineStartsOf(expected);
        ASSERT_EQ(buffer.Lines(), starts.size());
        for (std::size_t line = 0; line < starts.size(); ++line) {
            ASSERT_EQ(buffer.LineStart(line), starts[line]) << "edit " << edit;
        }
    }
    EXPECT_EQ(buffer.Copy(0, buffer.Size()), expected);
}

TEST(TextBuffer, TakesAWholeTextAndGivesTheOldBack) {
    TextBuffer buffer;
    buffer.Replace(0, 0, u"old\r\ntext");
    std::u16string text = u"new\r\nlines\r\n";
    // Exchange puts in the whole new text and its line starts at once, and returns the text it
    // replaced. The starts of "new\r\nlines\r\n" are 0, 5 and 12, and LineEnd(1) is 10, the end of
    // "lines" before its break. The final Replace at 12 inserts at the end of the exchanged text.
    EXPECT_EQ(buffer.Exchange(std::move(text), LineStartsOf(u"new\r\nlines\r\n")), u"old\r\ntext");
    EXPECT_EQ(buffer.View(), u"new\r\nlines\r\n");
    EXPECT_EQ(buffer.Lines(), 3u);
    EXPECT_EQ(buffer.LineEnd(1), 10u);
    buffer.Replace(12, 12, u"more");
    EXPECT_EQ(buffer.View(), u"new\r\nlines\r\nmore");
}

TEST(TextBoxHistory, TypingIsOneStepAndRedoPutsItBack) {
    TextBuffer buffer;
    TextBoxHistory history;
    for (const char16_t* key : {u"a", u"b", u"c"}) {
        history.Replace(buffer, buffer.Size(), buffer.Size(), key, TextBoxHistory::Kind::Typing);
    }
    // Seal closes the step that merged "a", "b" and "c", so the "d" typed next starts a new one.
    history.Seal();
    history.Replace(buffer, 3, 3, u"d", TextBoxHistory::Kind::Typing);
    history.Replace(buffer, 4, 4, u"\r\n", TextBoxHistory::Kind::Other);
    history.Replace(buffer, 6, 6, u"e", TextBoxHistory::Kind::Typing);
    history.Replace(buffer, 6, 7, u"", TextBoxHistory::Kind::Backspace);
    history.Replace(buffer, 4, 6, u"", TextBoxHistory::Kind::Backspace);
    EXPECT_EQ(buffer.View(), u"abcd");
    // The two Backspaces merge into one step. Undoing it restores "\r\ne" at 4..7, and Undo
    // returns 7, the position just after it. The remaining Undos then remove "e", the CR LF typed
    // as Other, "d" and "abc", one at a time.
    EXPECT_EQ(history.Undo(buffer), 7u);
    EXPECT_EQ(buffer.View(), u"abcd\r\ne");
    history.Undo(buffer);
    EXPECT_EQ(buffer.View(), u"abcd\r\n");
    history.Undo(buffer);
    EXPECT_EQ(buffer.View(), u"abcd");
    history.Undo(buffer);
    EXPECT_EQ(buffer.View(), u"abc");
    history.Undo(buffer);
    EXPECT_EQ(buffer.View(), u"");
    EXPECT_FALSE(history.CanUndo());
    history.Redo(buffer);
    history.Redo(buffer);
    EXPECT_EQ(buffer.View(), u"abcd");
    // A new edit after Undo drops whatever could still be redone.
    history.Replace(buffer, 0, 0, u"z", TextBoxHistory::Kind::Typing);
    EXPECT_FALSE(history.CanRedo());
}

TEST(TextBoxHistory, AWholeTextIsOneStepThatMovesBothWays) {
    TextBuffer buffer;
    TextBoxHistory history;
    history.Replace(buffer, 0, 0, u"typed", TextBoxHistory::Kind::Typing);
    // Exchange is its own step, apart from the typing. Undo and Redo restore the line count as
    // well as the text.
    history.Exchange(buffer, u"typed\r\nimported\r\n", LineStartsOf(u"typed\r\nimported\r\n"));
    EXPECT_EQ(buffer.Lines(), 3u);
    history.Undo(buffer);
    EXPECT_EQ(buffer.View(), u"typed");
    EXPECT_EQ(buffer.Lines(), 1u);
    history.Redo(buffer);
    EXPECT_EQ(buffer.View(), u"typed\r\nimported\r\n");
    EXPECT_EQ(buffer.Lines(), 3u);
}

}  // namespace
}  // namespace tallywick::ui
