#include "text/text_decoding.h"

#include <array>
#include <cstdint>

#include "text/text_decoder.h"
#include "text/utf16_surrogates.h"

namespace tallywick {

namespace {


// Code page 1252 for 0x80..0x9F; the five unassigned bytes keep their own
// value, as Windows maps them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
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

// Decoded characters as UTF-16 text.
class TextSink {
public:
    explicit TextSink(TextWriter& writer) : writer_(writer) {}

    void Ascii(std::string_view run) {
        for (const char byte : run) {
            writer_.Put(static_cast<char16_t>(byte));
        }
    }
    void Ascii(std::u16string_view run) {
        for (const char16_t unit : run) {
            writer_.Put(unit);
        }
    }
    void Character(char32_t code) { writer_.PutCodePoint(code); }
    void Stray(std::uint8_t byte) { writer_.Put(Windows1252Character(byte)); }

private:
    TextWriter& writer_;
};

// Nothing but what the decoder itself counts, for the vote.
struct VoteSink {
    static constexpr bool kTakesBytes = true;
    void Bytes(std::string_view) {}
    void Ascii(std::u16string_view) {}
    void Character(char32_t) {}
};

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
    VoteSink sink;
    TextDecoder decoder(sink);
    decoder.Add(bytes);
    return {decoder.Finish().encoding, 0};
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
    // No encoding gives more UTF-16 units than bytes, but UTF-16's odd last
    // byte, which gives one.
    TextWriter writer(text, bytes.size() + 1);
    TextSink sink(writer);
    TextDecoder decoder(sink, encoding);
    decoder.Add(bytes);
    decoder.Finish();
}

}  // namespace tallywick
