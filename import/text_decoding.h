#pragma once

// Bytes of a text file become text as a user expects: UTF-16 after a
// byte-order mark, and otherwise UTF-8 (a byte-order mark dropped) wherever
// the bytes are valid UTF-8, each other byte being its character of the
// Windows Western code page 1252. So a UTF-8 file, a code page 1252 file and
// a UTF-8 file with a stray byte all read as they were meant. Every byte
// counts: NUL and other control bytes are characters like any other.

#include <string>
#include <string_view>

namespace tallywick {

enum class TextEncoding {
    Utf8,  // where valid; any other byte as code page 1252
    Utf16LittleEndian,
    Utf16BigEndian
};

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t byteOrderMarkSize;
};

// Looks at the first three bytes at most.
DetectedEncoding DetectEncoding(std::string_view bytes);
inline constexpr std::size_t kByteOrderMarkLookAhead = 3;

// Appends the decoded bytes to text; an odd last byte of UTF-16 becomes
// U+FFFD.
void AppendDecoded(std::u16string& text, std::string_view bytes, TextEncoding encoding);

}  // namespace tallywick
