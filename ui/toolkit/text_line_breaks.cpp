#include "ui/toolkit/text_line_breaks.h"

#include <algorithm>

namespace tallywick::ui {

namespace {

// U+2028 and U+2029 differ in their last bit alone.
bool IsSeparator(char16_t c) { return (c | 1) == u'\u2029'; }
bool MayBreak(char16_t c) { return c <= u'\r' || IsSeparator(c); }

// How many units the line break at `at` takes, 0 where none begins there.
std::size_t BreakLength(std::u16string_view text, std::size_t at) {
    const char16_t c = text[at];
    if (c == u'\r') {
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    }
    return c == u'\n' || IsSeparator(c) ? 1 : 0;
}

// Walks a text's line breaks: `found(end, lone)` for each, with where it
// ends in the text and whether it is anything but CR LF. `taken` is asked
// every million characters or so; false when it stopped the walk.
template <typename Found>
bool WalkBreaks(std::u16string_view text, const PieceTaken& taken, Found found) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::size_t nextLook = kPiece;
    for (std::size_t at = 0; at < text.size();) {
        if (!MayBreak(text[at])) {
            ++at;
            continue;
        }
        const std::size_t length = BreakLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        at += length;
        found(at, length == 1);
        if (at >= nextLook) {
            nextLook = at + kPiece;
            if (taken && !taken(at, text.size())) {
                return false;
            }
        }
    }
    return true;
}

// Makes every line break CR LF in place, from the end, given how many are
// not: a text held once, which grows where it lies when it can.
void WidenBreaks(std::u16string& text, std::size_t lone) {
    std::size_t from = text.size();
    text.resize(from + lone);
    char16_t* const data = text.data();
    std::size_t to = text.size();
    while (to != from) {
        const char16_t c = data[--from];
        const bool pair = c == u'\n' && from > 0 && data[from - 1] == u'\r';
        if (c == u'\r' || c == u'\n' || IsSeparator(c)) {
            data[--to] = u'\n';
            data[--to] = u'\r';
            from -= pair ? 1 : 0;
        } else {
            data[--to] = c;
        }
    }
}

}  // namespace

std::vector<std::uint64_t> LineStartsOf(std::u16string_view text) {
    std::vector<std::uint64_t> starts{0};
    WalkBreaks(text, nullptr, [&](std::size_t end, bool) { starts.push_back(end); });
    return starts;
}

std::u16string WithCrLf(std::u16string_view text) {
    std::u16string copy(text);
    MakeCrLf(copy, nullptr);
    return copy;
}

std::optional<std::vector<std::uint64_t>> MakeCrLf(std::u16string& text, const PieceTaken& taken) {
    std::vector<std::uint64_t> starts{0};
    std::size_t lone = 0;
    // Where each line will start once the lone breaks before it are widened.
    if (!WalkBreaks(text, taken, [&](std::size_t end, bool isLone) {
            lone += isLone ? 1 : 0;
            starts.push_back(end + lone);
        })) {
        return std::nullopt;
    }
    if (lone != 0) {
        WidenBreaks(text, lone);
    }
    return starts;
}

}  // namespace tallywick::ui
