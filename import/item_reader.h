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
#include <string_view>

namespace tallywick {

template <typename Char>
class ItemReader {
public:
    explicit ItemReader(std::basic_string_view<Char> text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }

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

    std::size_t UnquotedEnd(std::size_t from) const {
        const Char* const begin = text_.data();
        const Char* const end = begin + text_.size();
        const Char* cursor = begin + from;
        while (cursor != end && *cursor != kComma && *cursor != kCr && *cursor != kLf) {
            ++cursor;
        }
        return static_cast<std::size_t>(cursor - begin);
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
