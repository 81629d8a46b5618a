#pragma once

// The arithmetic of UTF-16 surrogates, shared by the decoders, WTF-8 and the
// tallies: it lives with the text helpers, below everything that counts.

#include <array>

namespace tallywick::detail {

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr char32_t CodePointOfPair(char16_t high, char16_t low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
}
// The surrogate pair of a code point above U+FFFF.
constexpr std::array<char16_t, 2> PairOfCodePoint(char32_t code) {
    return {static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)),
            static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF))};
}

}  // namespace tallywick::detail
