#pragma once

// The free-format item input: a text read as a sequence of items.
//
// An item that does not begin with a double quote ends at a comma or a line
// end, which are dropped. An item that begins with a double quote runs to the
// closing quote; the quotes are dropped, and commas and line ends between
// them belong to the item. Nothing else is lost:
// - CR LF, a lone LF and a lone CR each end a line;
// - an empty line is an empty item, so blank lines stay blank lines;
// - a last item with no line end after it is still read;
// - blanks inside and around items are kept, and text after a closing quote
//   belongs to the item, up to the next comma or line end;
// - a quote that is never closed runs to the end of the text.
// No window toolkit: it works on any character type.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tallywick {

template <typename Char>
class ItemReader {
public:
    explicit ItemReader(std::basic_string_view<Char> text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    // How far the items have been read, in characters of the text.
    std::size_t Position() const { return position_; }
    std::size_t Size() const { return text_.size(); }

    // At most how many characters all the items take with a CR LF after
    // each: every item but the last is ended by a separator it drops.
    std::size_t ItemsWithLineEndsBound() const {
        std::size_t separators = 0;
        for (Char c : text_) {
            separators += static_cast<std::size_t>(IsSeparator(c));
        }
        return text_.size() + separators + 2;
    }

    // Reads the next item and passes its pieces, in order, to append(view):
    // the quoted part, if any, then the rest.
    template <typename Append>
    void ReadItem(Append&& append) {
        if (text_[position_] == kQuote) {
            const std::size_t start = position_ + 1;
            std::size_t close = text_.find(kQuote, start);
            if (close == std::basic_string_view<Char>::npos) {
                close = text_.size();
            }
            append(text_.substr(start, close - start));
            position_ = close == text_.size() ? close : close + 1;
        }
        const std::size_t start = position_;
        const std::size_t end = UnquotedEnd(start);
        append(text_.substr(start, end - start));
        position_ = AfterSeparator(end);
    }

private:
    static constexpr Char kQuote = static_cast<Char>('"');
    static constexpr Char kComma = static_cast<Char>(',');
    static constexpr Char kCr = static_cast<Char>('\r');
    static constexpr Char kLf = static_cast<Char>('\n');

    static bool IsSeparator(Char c) { return (c == kComma) | (c == kCr) | (c == kLf); }

    // Where the unquoted text from `from` ends: at a separator or the end.
    // Looks at a machine word of characters at a time, since most of a file
    // is not separators.
    std::size_t UnquotedEnd(std::size_t from) const {
        const Char* const begin = text_.data();
        const Char* const end = begin + text_.size();
        const Char* cursor = begin + from;
        while (end - cursor >= kPerWord && !WordHasSeparator(cursor)) {
            cursor += kPerWord;
        }
        while (cursor != end && !IsSeparator(*cursor)) {
            ++cursor;
        }
        return static_cast<std::size_t>(cursor - begin);
    }

    static constexpr std::ptrdiff_t kPerWord = sizeof(std::uint64_t) / sizeof(Char);
    static constexpr std::uint64_t kLaneOnes =
        sizeof(Char) == 1 ? 0x0101010101010101ull : 0x0001000100010001ull;
    static constexpr std::uint64_t kLaneHighBits = kLaneOnes << (8 * sizeof(Char) - 1);

    // The classic test for a zero lane, applied to the word xor each separator.
    static bool WordHasSeparator(const Char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const auto hasZeroLane = [](std::uint64_t v) {
            return ((v - kLaneOnes) & ~v & kLaneHighBits) != 0;
        };
        return hasZeroLane(word ^ (kLaneOnes * static_cast<std::uint64_t>(kComma))) ||
               hasZeroLane(word ^ (kLaneOnes * static_cast<std::uint64_t>(kCr))) ||
               hasZeroLane(word ^ (kLaneOnes * static_cast<std::uint64_t>(kLf)));
    }

    std::size_t AfterSeparator(std::size_t at) const {
        if (at == text_.size()) {
            return at;
        }
        if (text_[at] == kCr && at + 1 < text_.size() && text_[at + 1] == kLf) {
            return at + 2;
        }
        return at + 1;
    }

    std::basic_string_view<Char> text_;
    std::size_t position_ = 0;
};

}  // namespace tallywick
