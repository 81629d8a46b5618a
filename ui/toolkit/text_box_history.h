#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/text_buffer.h"

namespace tallywick::ui {

// What the text box's Ctrl+Z and Ctrl+Y take back and put again. Each step
// keeps only the text that is not in the box: an undone import leaves its
// text here, and the box's old text is what an import's step holds.
class TextBoxHistory {
public:
    // Edits of one kind in a row, each where the last ended, are one step:
    // a word typed, a run of Backspace.
    enum class Kind { Typing, Backspace, Delete, Other };

    // Puts `with` in the place of [from, to) of the text as one step, or as
    // part of the last one where it goes on from it.
    void Replace(TextBuffer& text, std::uint64_t from, std::uint64_t to, std::u16string_view with,
                 Kind kind);
    // Takes over a whole new text as one step.
    void Exchange(TextBuffer& text, std::u16string&& with, std::vector<std::uint64_t>&& starts);
    // The next edit starts a step of its own.
    void Seal() { open_ = false; }
    void Clear();

    bool CanUndo() const { return done_ != 0; }
    bool CanRedo() const { return done_ != steps_.size(); }
    // Where the caret goes after the step: the end of what it put back.
    std::uint64_t Undo(TextBuffer& text);
    std::uint64_t Redo(TextBuffer& text);

private:
    // [at, at + length) of the box took the place of `other`, or the other
    // way round once undone.
    struct Step {
        std::uint64_t at;
        std::uint64_t length;
        std::u16string other;
        Kind kind;
    };
    static std::uint64_t Swap(TextBuffer& text, Step& step);
    void Push(Step&& step);

    std::vector<Step> steps_;
    // Steps before this are done, the others undone.
    std::size_t done_ = 0;
    bool open_ = false;
};

}  // namespace tallywick::ui
