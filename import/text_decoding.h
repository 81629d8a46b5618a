#pragma once

// Bytes of a text file become text as a user expects: UTF-8 (a byte-order
// mark dropped), UTF-16 with a byte-order mark, and otherwise, where the bytes
// are not valid UTF-8, the Windows Western code page 1252. Every byte counts:
// NUL and other control bytes are characters like any other.

#include <string>
#include <string_view>

namespace tallywick {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t byteOrderMarkSize;
};

DetectedEncoding DetectEncoding(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// Appends the decoded bytes to text. For UTF-8 the bytes must be valid UTF-8
// (DetectEncoding says so); an odd last byte of UTF-16 becomes U+FFFD.
void AppendDecoded(std::u16string& text, std::string_view bytes, TextEncoding encoding);

}  // namespace tallywick
