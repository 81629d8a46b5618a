#pragma once

// Bytes of a text file become text as a user expects: UTF-16 after a
// byte-order mark; after a UTF-8 byte-order mark, UTF-8 wherever the bytes
// are valid UTF-8, each other byte being its character of the Windows
// Western code page 1252. Without a mark the whole file decides: valid UTF-8
// throughout is UTF-8; fewer valid multi-byte sequences than bytes outside
// any is code page 1252 from the first byte to the last, since such text
// holds a valid sequence only by chance (the bytes E9 A0 BB are "é »" there,
// and one CJK character in UTF-8), a sequence that reads as a lone letter of
// another script counting for code page 1252 (encoding_vote.h); anything
// else is read as after a UTF-8 mark,
// so a UTF-8 file with a stray byte keeps its characters. Every byte counts:
// NUL and other control bytes are characters like any other.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallywick {

enum class TextEncoding {
    Utf8,  // where valid; any other byte as code page 1252
    Windows1252,
    Utf16LittleEndian,
    Utf16BigEndian
};

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t byteOrderMarkSize;
};

// The encoding of a whole file's bytes.
DetectedEncoding DetectEncoding(std::string_view bytes);

// The byte-order mark alone, from the first three bytes at most: Utf8
// without one, where EncodingVote still has its say.
DetectedEncoding DetectByteOrderMark(std::string_view bytes);
inline constexpr std::size_t kByteOrderMarkLookAhead = 3;

// A byte's character in code page 1252; the five bytes it leaves
// unassigned keep their own value, as Windows maps them.
char16_t Windows1252Character(std::uint8_t byte);

// Appends the decoded bytes to text; an odd last byte of UTF-16 becomes
// U+FFFD.
void AppendDecoded(std::u16string& text, std::string_view bytes, TextEncoding encoding);

}  // namespace tallywick
