#pragma once

// Where UTF-8 sequences start, as every reader of eight-bit text sees them.
// A byte that starts no complete, valid sequence is a stray byte, read on its
// own as a code page 1252 character, so a stray byte in a UTF-8 file spoils
// nothing else; a file with more stray bytes than valid sequences of two
// bytes or more is read as code page 1252 throughout.

#include <cstddef>
#include <cstdint>

namespace tallywick {

inline constexpr int kNotUtf8 = 0;
// Valid so far, but the bytes end before the sequence does.
inline constexpr int kCutUtf8 = -1;

// The length (1 to 4) of the valid UTF-8 sequence at `at`, or kNotUtf8, or
// kCutUtf8. Overlong forms, encoded surrogates and code points above
// U+10FFFF are not valid.
inline int Utf8SequenceLength(const std::uint8_t* at, const std::uint8_t* end) {
    const std::uint8_t lead = *at;
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return kNotUtf8;
    }
    const std::ptrdiff_t available = end - at;
    if (available < 2) {
        return kCutUtf8;
    }
    if (at[1] < low || at[1] > high) {
        return kNotUtf8;
    }
    for (std::ptrdiff_t k = 2; k < length; ++k) {
        if (k == available) {
            return kCutUtf8;
        }
        if ((at[k] & 0xC0) != 0x80) {
            return kNotUtf8;
        }
    }
    return length;
}

// The code point of a valid sequence of `length` bytes at `at`.
inline char32_t DecodeUtf8Sequence(const std::uint8_t* at, int length) {
    char32_t code = at[0] & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        code = (code << 6) | (at[k] & 0x3F);
    }
    return code;
}

}  // namespace tallywick
