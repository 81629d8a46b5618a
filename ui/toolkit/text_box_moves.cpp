// Where the caret goes: a character, a word, a line or a page away.

#include <QChar>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

#include "ui/toolkit/text_box.h"

namespace tallywick::ui {

namespace {

// Letters, digits and underscore form words; everything else, spaces included, separates them.
bool InWord(char16_t c) { return QChar(c).isLetterOrNumber() || c == u'_'; }

}  // namespace

std::uint64_t TextBox::Before(std::uint64_t at) const {
    const std::uint64_t line = text_.LineOf(at);
    // A line break is one caret step: from a line's start the caret goes straight to the previous
    // line's end, past both units of CR LF.
    if (at == text_.LineStart(line)) {
        return line == 0 ? 0 : text_.LineEnd(line - 1);
    }
    // Both units of a surrogate pair are stepped over together, so the caret never lands between
    // them.
    const bool pair = at >= 2 && QChar::isLowSurrogate(text_.At(at - 1)) &&
                      QChar::isHighSurrogate(text_.At(at - 2));
    return at - (pair ? 2 : 1);
}

std::uint64_t TextBox::After(std::uint64_t at) const {
    const std::uint64_t line = text_.LineOf(at);
    if (at == text_.LineEnd(line)) {
        // The end of the last line is the end of the text, so the caret stays put there.
        return line + 1 == text_.Lines() ? at : text_.LineStart(line + 1);
    }
    const bool pair = at + 1 < Size() && QChar::isHighSurrogate(text_.At(at)) &&
                      QChar::isLowSurrogate(text_.At(at + 1));
    return at + (pair ? 2 : 1);
}

// Ctrl+Left: to the start of this word or the one before, a line start a
// stop of its own.
std::uint64_t TextBox::WordBefore(std::uint64_t at) const {
    // Word moves never cross a line break except as one step of their own.
    const std::uint64_t start = text_.LineStart(text_.LineOf(at));
    if (at == start) {
        return Before(at);
    }
    // Separators before the caret are skipped first, then the word behind them: from "foo |", at
    // 4, the caret goes to 0.
    while (at > start && !InWord(text_.At(at - 1))) {
        --at;
    }
    while (at > start && InWord(text_.At(at - 1))) {
        --at;
    }
    return at;
}

// Ctrl+Right: to the start of the next word, or the end of the line.
std::uint64_t TextBox::WordAfter(std::uint64_t at) const {
    const std::uint64_t end = text_.LineEnd(text_.LineOf(at));
    if (at == end) {
        return After(at);
    }
    // Here the order is reversed, so the caret stops where the next word begins.
    while (at < end && InWord(text_.At(at))) {
        ++at;
    }
    while (at < end && !InWord(text_.At(at))) {
        ++at;
    }
    return at;
}

std::pair<std::uint64_t, std::uint64_t> TextBox::WordAt(std::uint64_t at) const {
    const std::uint64_t line = text_.LineOf(at);
    const std::uint64_t start = text_.LineStart(line);
    const std::uint64_t end = text_.LineEnd(line);
    // At a line's end the character before the point decides the run's kind, so a double click
    // past the last word still selects it.
    const bool word = at < end ? InWord(text_.At(at)) : at > start && InWord(text_.At(at - 1));
    std::uint64_t from = at;
    std::uint64_t to = at;
    // Both ends grow while characters stay of the same kind. In "ab cd", a click at 2 gives [2,
    // 3), the space; a click at 5 gives [3, 5).
    while (from > start && InWord(text_.At(from - 1)) == word) {
        --from;
    }
    while (to < end && InWord(text_.At(to)) == word) {
        ++to;
    }
    return {from, to};
}

std::uint64_t TextBox::LinesAway(std::uint64_t at, std::int64_t lines) const {
    const auto line = static_cast<std::int64_t>(text_.LineOf(at));
    const auto last = static_cast<std::int64_t>(text_.Lines()) - 1;
    const auto target = static_cast<std::uint64_t>(std::clamp<std::int64_t>(line + lines, 0, last));
    LaidOutLine laidOut = LayOut(target);
    // A negative goalX_ means no column is kept, and the caret's own x is used.
    const qreal x = goalX_ >= 0 ? goalX_ : XOf(at);
    // ColumnAt maps x to a column of the target line, so the caret lands on whatever character
    // lies under that x.
    return text_.LineStart(target) + static_cast<std::uint64_t>(laidOut.ColumnAt(x));
}

bool TextBox::MoveOf(QKeyEvent& event, std::uint64_t& to) const {
    // A page is one line fewer than fit, and at least one line, so a page move never stands still.
    const auto page = static_cast<std::int64_t>(std::max(1, VisibleLines() - 1));
    const std::uint64_t line = text_.LineOf(caret_);
    // A selection that an unshifted Left or Right ends, at its own end.
    const std::uint64_t first = std::min(caret_, anchor_);
    const std::uint64_t last = std::max(caret_, anchor_);
    using Key = QKeySequence::StandardKey;
    const auto is = [&event](Key move, Key select) {
        return event.matches(move) || event.matches(select);
    };
    if (is(Key::MoveToPreviousChar, Key::SelectPreviousChar)) {
        // Unshifted Left with a selection goes to its start instead of one character before the
        // caret; Right with one goes to its end.
        to = event.matches(Key::MoveToPreviousChar) && first != last ? first : Before(caret_);
    } else if (is(Key::MoveToNextChar, Key::SelectNextChar)) {
        to = event.matches(Key::MoveToNextChar) && first != last ? last : After(caret_);
    } else if (is(Key::MoveToPreviousWord, Key::SelectPreviousWord)) {
        to = WordBefore(caret_);
    } else if (is(Key::MoveToNextWord, Key::SelectNextWord)) {
        to = WordAfter(caret_);
    } else if (is(Key::MoveToStartOfLine, Key::SelectStartOfLine) ||
               is(Key::MoveToStartOfBlock, Key::SelectStartOfBlock)) {
        // Each box line is one buffer line, so line and block moves both stop at its ends.
        to = text_.LineStart(line);
    } else if (is(Key::MoveToEndOfLine, Key::SelectEndOfLine) ||
               is(Key::MoveToEndOfBlock, Key::SelectEndOfBlock)) {
        to = text_.LineEnd(line);
    } else if (is(Key::MoveToStartOfDocument, Key::SelectStartOfDocument)) {
        to = 0;
    } else if (is(Key::MoveToEndOfDocument, Key::SelectEndOfDocument)) {
        to = Size();
    } else if (is(Key::MoveToPreviousLine, Key::SelectPreviousLine)) {
        to = LinesAway(caret_, -1);
    } else if (is(Key::MoveToNextLine, Key::SelectNextLine)) {
        to = LinesAway(caret_, 1);
    } else if (is(Key::MoveToPreviousPage, Key::SelectPreviousPage)) {
        to = LinesAway(caret_, -page);
    } else if (is(Key::MoveToNextPage, Key::SelectNextPage)) {
        to = LinesAway(caret_, page);
    } else {
        // `to` is left as it was when the key is no move.
        return false;
    }
    return true;
}

}  // namespace tallywick::ui
