#include "ui/toolkit/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "ui/toolkit/text_line_breaks.h"

namespace tallywick::ui {

std::uint64_t TextBuffer::LineEnd(std::uint64_t line) const {
    return line + 1 < starts_.size() ? LineStart(line + 1) - 2 : Size();
}

std::uint64_t TextBuffer::LineOf(std::uint64_t at) const {
    // The last line that starts at or before it.
    std::uint64_t low = 0;
    std::uint64_t high = starts_.size();
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (LineStart(middle) <= at) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

char16_t TextBuffer::At(std::uint64_t at) const {
    return buffer_[at < gapStart_ ? at : at + GapSize()];
}

std::u16string TextBuffer::Copy(std::uint64_t from, std::uint64_t to) const {
    std::u16string copy;
    copy.reserve(to - from);
    if (from < gapStart_) {
        copy.append(buffer_, from, std::min(to, gapStart_) - from);
    }
    if (to > gapStart_) {
        const std::uint64_t start = std::max(from, gapStart_);
        copy.append(buffer_, start + GapSize(), to - start);
    }
    return copy;
}

std::u16string_view TextBuffer::View() {
    // The gap goes to whichever end is nearer: the text before it or after
    // it moves, the fewer characters.
    if (gapStart_ < Size() - gapStart_) {
        MoveGap(0);
        return std::u16string_view(buffer_).substr(gapEnd_);
    }
    MoveGap(Size());
    return std::u16string_view(buffer_).substr(0, Size());
}

std::u16string TextBuffer::Replace(std::uint64_t from, std::uint64_t to, std::u16string_view with) {
    std::u16string removed = Copy(from, to);
    MoveGap(to);
    gapStart_ = from;
    Reserve(with.size());
    std::copy(with.begin(), with.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
    gapStart_ += with.size();

    // The starts of the lines whose breaks were removed make way for those
    // of the new breaks; the lines behind move by the difference.
    std::vector<std::uint64_t> added = LineStartsOf(with);
    for (std::uint64_t& start : added) {
        start += from;
    }
    const std::uint64_t first = LineOf(from) + 1;
    const std::uint64_t last = to == from ? first : LineOf(to) + 1;
    ShiftFrom(last);
    const auto at = [this](std::uint64_t line) {
        return starts_.begin() + static_cast<std::ptrdiff_t>(line);
    };
    starts_.insert(starts_.erase(at(first), at(last)), std::next(added.begin()), added.end());
    shiftFrom_ = first + added.size() - 1;
    shift_ += with.size() - removed.size();  // modulo 2^64
    return removed;
}

std::u16string TextBuffer::Exchange(std::u16string&& text, std::vector<std::uint64_t>&& starts) {
    MoveGap(Size());
    buffer_.resize(Size());
    std::u16string old = std::exchange(buffer_, std::move(text));
    starts_ = std::move(starts);
    shiftFrom_ = starts_.size();
    shift_ = 0;
    // The room the text was given beyond its end is the gap, as far as a
    // typist needs: the rest is not touched, and costs no memory until used.
    gapStart_ = buffer_.size();
    buffer_.resize(buffer_.size() + std::min(buffer_.capacity() - buffer_.size(), kRoomToType));
    gapEnd_ = buffer_.size();
    return old;
}

void TextBuffer::ShiftFrom(std::uint64_t line) {
    const auto at = [this](std::uint64_t index) {
        return starts_.begin() + static_cast<std::ptrdiff_t>(index);
    };
    const std::uint64_t shift = shift_;
    if (shiftFrom_ < line) {
        std::for_each(at(shiftFrom_), at(line), [shift](std::uint64_t& start) { start += shift; });
    } else {
        std::for_each(at(line), at(shiftFrom_), [shift](std::uint64_t& start) { start -= shift; });
    }
    shiftFrom_ = line;
}

bool TextBuffer::MoveGapToward(std::uint64_t at, std::uint64_t most) {
    MoveGap(at < gapStart_ ? std::max(at, gapStart_ - std::min(gapStart_, most))
                           : std::min(at, gapStart_ + most));
    return gapStart_ == at;
}

void TextBuffer::MoveGap(std::uint64_t to) {
    char16_t* const data = buffer_.data();
    if (to < gapStart_) {
        std::memmove(data + to + GapSize(), data + to, (gapStart_ - to) * sizeof(char16_t));
    } else if (to > gapStart_) {
        std::memmove(data + gapStart_, data + gapEnd_, (to - gapStart_) * sizeof(char16_t));
    }
    gapEnd_ = to + GapSize();
    gapStart_ = to;
}

void TextBuffer::Reserve(std::uint64_t room) {
    if (GapSize() >= room) {
        return;
    }
    // Grown by an eighth at least, so that typing seldom copies the text.
    constexpr std::uint64_t kLeast = 4096;
    const std::uint64_t after = buffer_.size() - gapEnd_;
    const std::uint64_t spare = buffer_.capacity() - Size();
    if (spare >= room) {
        // Room the string has already: the text behind the gap moves back.
        const std::uint64_t gap = std::min(spare, std::max({room, Size() / 8, kLeast}));
        buffer_.resize(Size() + gap);
        char16_t* const data = buffer_.data();
        std::memmove(data + buffer_.size() - after, data + gapEnd_, after * sizeof(char16_t));
        gapEnd_ = gapStart_ + gap;
        return;
    }
    const std::uint64_t gap = std::max({room, Size() / 8, kLeast});
    std::u16string grown;
    grown.resize(Size() + gap);
    std::copy_n(buffer_.begin(), gapStart_, grown.begin());
    std::copy_n(buffer_.end() - static_cast<std::ptrdiff_t>(after), after,
                grown.end() - static_cast<std::ptrdiff_t>(after));
    gapEnd_ = gapStart_ + gap;
    buffer_.swap(grown);
}

}  // namespace tallywick::ui
