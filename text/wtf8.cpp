#include "text/wtf8.h"

#include <array>
#include <cstdint>

#include "text/utf16_surrogates.h"
#include "text/utf8_sequence.h"

namespace tallywick {

namespace {

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    constexpr std::uint8_t kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLeads[length] | (code >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k) {
        out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
    }
}

// The three bytes of a lone surrogate, which UTF-8 itself forbids.
bool IsSurrogateSequence(const std::uint8_t* at, const std::uint8_t* end) {
    return end - at >= 3 && at[0] == 0xED && at[1] >= 0xA0 && at[1] <= 0xBF &&
           (at[2] & 0xC0) == 0x80;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        const std::array<char16_t, 2> pair = detail::PairOfCodePoint(code);
        out.append(pair.begin(), pair.end());
    }
}

}  // namespace

std::string Wtf8Of(std::u16string_view utf16) {
    std::string wtf8;
    wtf8.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (detail::IsHighSurrogate(unit) && at + 1 < utf16.size() &&
            detail::IsLowSurrogate(utf16[at + 1])) {
            AppendUtf8(wtf8, detail::CodePointOfPair(unit, utf16[++at]));
        } else {
            AppendUtf8(wtf8, unit);
        }
    }
    return wtf8;
}

std::u16string Utf16OfWtf8(std::string_view wtf8) {
    std::u16string utf16;
    utf16.reserve(wtf8.size());
    const auto* at = reinterpret_cast<const std::uint8_t*>(wtf8.data());
    const auto* const end = at + wtf8.size();
    while (at != end) {
        const int length = IsSurrogateSequence(at, end) ? 3 : Utf8SequenceLength(at, end);
        if (length == 1) {
            utf16 += static_cast<char16_t>(*at++);
        } else if (length > 1) {
            AppendUtf16(utf16, DecodeUtf8Sequence(at, length));
            at += length;
        } else {
            utf16 += u'\uFFFD';
            ++at;
        }
    }
    return utf16;
}

}  // namespace tallywick
