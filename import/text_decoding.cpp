#include "import/text_decoding.h"

#include <array>
#include <cstdint>

#include "import/encoding_vote.h"
#include "import/utf16_surrogates.h"
#include "import/utf8_reading.h"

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
            for (const char16_t unit : detail::PairOfCodePoint(code)) {
                Put(unit);
            }
        }
    }

private:
    std::u16string& text_;
    std::size_t start_;
    char16_t* cursor_;
};

void AppendUtf8(std::u16string& text, std::string_view bytes) {
    // A byte never gives more than one UTF-16 unit, nor a sequence more units
    // than it has bytes.
    TextWriter writer(text, bytes.size());
    ReadUtf8(
        bytes, CutSequence::IsStray, [&](std::uint8_t byte) { writer.Put(byte); },
        [&](char32_t code, std::size_t, int) { writer.PutCodePoint(code); },
        [&](std::uint8_t byte) { writer.Put(Windows1252Character(byte)); });
}

void AppendWindows1252(std::u16string& text, std::string_view bytes) {
    TextWriter writer(text, bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        writer.Put(Windows1252Character(ByteAt(bytes, at)));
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

char16_t Windows1252Character(std::uint8_t byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80]
                                         : static_cast<char16_t>(byte);
}

DetectedEncoding DetectEncoding(std::string_view bytes) {
    const DetectedEncoding mark = DetectByteOrderMark(bytes);
    if (mark.encoding != TextEncoding::Utf8 || mark.byteOrderMarkSize != 0) {
        return mark;
    }
    EncodingVote vote;
    std::uint64_t strayBytes = 0;
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const EncodingVote::Piece text{begin, begin + bytes.size(), EncodingVote::kTextEdge, 0};
    ReadUtf8(
        bytes, CutSequence::IsStray, [](std::uint8_t) {},
        [&](char32_t code, std::size_t at, int length) {
            vote.Sequence(code, begin + at, length, text);
        },
        [&](std::uint8_t) { ++strayBytes; });
    return {vote.End(strayBytes), 0};
}

DetectedEncoding DetectByteOrderMark(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return {TextEncoding::Utf8, 3};
    }
    if (StartsWith(bytes, "\xFF\xFE")) {
        return {TextEncoding::Utf16LittleEndian, 2};
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        return {TextEncoding::Utf16BigEndian, 2};
    }
    return {TextEncoding::Utf8, 0};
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
