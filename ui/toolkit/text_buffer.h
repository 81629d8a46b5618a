#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallywick::ui {

// The text box's text: UTF-16 with every line break CR LF, held once in a
// gap buffer, so that an edit moves only the text between it and the last
// one, and where each line starts. Positions never fall between CR and LF.
class TextBuffer {
public:
    std::uint64_t Size() const { return buffer_.size() - GapSize(); }
    std::uint64_t Lines() const { return starts_.size(); }
    std::uint64_t LineStart(std::uint64_t line) const {
        return starts_[line] + (line >= shiftFrom_ ? shift_ : 0);
    }
    // Where the line's text ends, before its line break.
    std::uint64_t LineEnd(std::uint64_t line) const;
    // The line that holds the position.
    std::uint64_t LineOf(std::uint64_t at) const;
    char16_t At(std::uint64_t at) const;
    std::u16string Copy(std::uint64_t from, std::uint64_t to) const;

    // The whole text as one run of units, valid until the text changes or
    // the gap moves.
    std::u16string_view View();
    // Moves the gap at most `most` units toward a position, where the next
    // edit will want it; true once it is there.
    bool MoveGapToward(std::uint64_t at, std::uint64_t most);
    // Puts `with`, its line breaks CR LF, in the place of [from, to), and
    // gives back what was there.
    std::u16string Replace(std::uint64_t from, std::uint64_t to, std::u16string_view with);
    // Takes over a whole text, its line breaks CR LF, and gives back the
    // text it held: a large text moves, it is never copied.
    std::u16string Exchange(std::u16string&& text, std::vector<std::uint64_t>&& starts);

private:
    // What an edit may take without moving the text to a larger string,
    // where the string has room for it.
    static constexpr std::uint64_t kRoomToType = std::uint64_t{1} << 20;

    std::uint64_t GapSize() const { return gapEnd_ - gapStart_; }
    void MoveGap(std::uint64_t to);
    void Reserve(std::uint64_t room);
    // Settles the shift of the line starts up to `line`, from where it
    // is owed.
    void ShiftFrom(std::uint64_t line);

    // The text, with a gap at [gapStart_, gapEnd_) that edits fill.
    std::u16string buffer_;
    std::uint64_t gapStart_ = 0;
    std::uint64_t gapEnd_ = 0;
    // Where each line starts, those from shiftFrom_ on short by shift_
    // (modulo 2^64): an edit settles only the lines between it and the
    // last, so typing in a long text costs no pass over its lines.
    std::vector<std::uint64_t> starts_{0};
    std::uint64_t shiftFrom_ = 1;
    std::uint64_t shift_ = 0;
};

}  // namespace tallywick::ui
