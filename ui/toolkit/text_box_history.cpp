/*
 * Records the box's edits as steps that Undo and Redo swap back and forth. Each edit goes through
 * Replace or Exchange, which change the TextBuffer first and then either grow the newest step or
 * push a new one. done_ splits the steps into done and undone, and open_ says whether the next
 * edit may join the newest step; Seal, Clear, Undo, Redo and Exchange close it.
 */
#include "ui/toolkit/text_box_history.h"

#include <utility>

#include "ui/toolkit/text_line_breaks.h"

namespace tallywick::ui {

void TextBoxHistory::Replace(TextBuffer& text, std::uint64_t from, std::uint64_t to,
                             std::u16string_view with, Kind kind) {
    std::u16string removed = text.Replace(from, to, with);
    // Only the newest step can take the edit, and only while it is open and no undone step waits
    // to be redone.
    Step* const last = open_ && done_ == steps_.size() && done_ != 0 ? &steps_.back() : nullptr;
    if (last != nullptr && last->kind == kind && kind != Kind::Other) {
        // Example: "ab" typed at 5 is a step at 5 of length 2; "c" typed next at 7 makes it length
        // 3.
        if (kind == Kind::Typing && last->at + last->length == from && removed.empty()) {
            last->length += with.size();
            return;
        }
        // Removing [8, 9) after [9, 10) moves the step's start to 8, and the earlier character
        // goes in front of the later one.
        if (kind == Kind::Backspace && last->at == to && last->length == 0) {
            last->at = from;
            last->other.insert(0, removed);
            return;
        }
        if (kind == Kind::Delete && last->at == from && last->length == 0) {
            last->other += removed;
            return;
        }
    }
    Push({from, with.size(), std::move(removed), kind});
}

void TextBoxHistory::Exchange(TextBuffer& text, std::u16string&& with,
                              std::vector<std::uint64_t>&& starts) {
    const std::uint64_t length = with.size();
    Push({0, length, text.Exchange(std::move(with), std::move(starts)), Kind::Other});
    open_ = false;
}

void TextBoxHistory::Clear() {
    steps_.clear();
    done_ = 0;
    open_ = false;
}

std::uint64_t TextBoxHistory::Undo(TextBuffer& text) {
    open_ = false;
    // CanUndo must hold; Redo likewise needs CanRedo.
    return Swap(text, steps_[--done_]);
}

std::uint64_t TextBoxHistory::Redo(TextBuffer& text) {
    open_ = false;
    return Swap(text, steps_[done_++]);
}

std::uint64_t TextBoxHistory::Swap(TextBuffer& text, Step& step) {
    const std::uint64_t length = step.other.size();
    if (step.at == 0 && step.length == text.Size()) {
        // The whole text: it moves, and its lines are found once more.
        std::vector<std::uint64_t> starts = LineStartsOf(step.other);
        step.other = text.Exchange(std::move(step.other), std::move(starts));
    } else {
        step.other = text.Replace(step.at, step.at + step.length, step.other);
    }
    // Undoing "abc" typed at 5 leaves length 0 and other "abc", and returns 5.
    step.length = length;
    return step.at + length;
}

void TextBoxHistory::Push(Step&& step) {
    // A new step drops every undone step, so none of them can be redone.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    open_ = true;
}

}  // namespace tallywick::ui
