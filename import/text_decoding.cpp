#include "import/text_decoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tallywick {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// Code page 1252 for 0x80..0x9F; the five unassigned bytes keep their own
// value, as Windows maps them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

std::uint8_t ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at `at`, or 0 where it is not valid.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const std::uint8_t lead = ByteAt(bytes, at);
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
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
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    const std::uint8_t second = ByteAt(bytes, at + 1);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(ByteAt(bytes, at + k))) {
            return 0;
        }
    }
    return length;
}

// True when the eight bytes at `at` are all ASCII.
bool EightAsciiBytes(std::string_view bytes, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

// The decoders grow the text once to the most it can take, write through a
// pointer, and cut it back: no capacity check per character.
class TextWriter {
public:
    TextWriter(std::u16string& text, std::size_t mostUnits) : text_(text), start_(text.size()) {
        text_.resize(start_ + mostUnits);
        cursor_ = text_.data() + start_;
    }
    ~TextWriter() { text_.resize(static_cast<std::size_t>(cursor_ - text_.data())); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Put(char16_t unit) { *cursor_++ = unit; }
    void PutCodePoint(char32_t code) {
        if (code < 0x10000) {
            Put(static_cast<char16_t>(code));
        } else {
            code -= 0x10000;
            Put(static_cast<char16_t>(0xD800 + (code >> 10)));
            Put(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }

private:
    std::u16string& text_;
    std::size_t start_;
    char16_t* cursor_;
};

void AppendUtf8(std::u16string& text, std::string_view bytes) {
    // A UTF-8 sequence never gives more UTF-16 units than it has bytes.
    TextWriter writer(text, bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (at + 8 <= bytes.size() && EightAsciiBytes(bytes, at)) {
            for (std::size_t k = 0; k < 8; ++k) {
                writer.Put(ByteAt(bytes, at + k));
            }
            at += 8;
            continue;
        }
        const std::uint8_t lead = ByteAt(bytes, at);
        if (lead < 0x80) {
            writer.Put(lead);
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (ByteAt(bytes, at + k) & 0x3F);
        }
        writer.PutCodePoint(code);
        at += length;
    }
}

void AppendWindows1252(std::u16string& text, std::string_view bytes) {
    TextWriter writer(text, bytes.size());
    for (char c : bytes) {
        const std::uint8_t byte = static_cast<std::uint8_t>(c);
        writer.Put((byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80]
                                                 : static_cast<char16_t>(byte));
    }
}

void AppendUtf16(std::u16string& text, std::string_view bytes, bool bigEndian) {
    const std::size_t pairs = bytes.size() / 2;
    TextWriter writer(text, pairs + bytes.size() % 2);
    for (std::size_t k = 0; k < pairs; ++k) {
        const std::uint8_t first = ByteAt(bytes, 2 * k);
        const std::uint8_t second = ByteAt(bytes, 2 * k + 1);
        writer.Put(
            static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    if (bytes.size() % 2 != 0) {
        writer.Put(kReplacementCharacter);
    }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (at + 8 <= bytes.size() && EightAsciiBytes(bytes, at)) {
            at += 8;
            continue;
        }
        if (ByteAt(bytes, at) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

DetectedEncoding DetectEncoding(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF") && IsValidUtf8(bytes.substr(3))) {
        return {TextEncoding::Utf8, 3};
    }
    if (StartsWith(bytes, "\xFF\xFE")) {
        return {TextEncoding::Utf16LittleEndian, 2};
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        return {TextEncoding::Utf16BigEndian, 2};
    }
    return {IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252, 0};
}

void AppendDecoded(std::u16string& text, std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            AppendUtf8(text, bytes);
            break;
        case TextEncoding::Windows1252:
            AppendWindows1252(text, bytes);
            break;
        case TextEncoding::Utf16LittleEndian:
            AppendUtf16(text, bytes, false);
            break;
        case TextEncoding::Utf16BigEndian:
            AppendUtf16(text, bytes, true);
            break;
    }
}

}  // namespace tallywick
