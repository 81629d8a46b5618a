// Eight-bit texts of the kinds people keep, each read as what it is: code
// page 1252 text whose capital accented letter or ß before punctuation forms a
// valid UTF-8 sequence by chance, and UTF-8 text in many scripts with a few
// stray bytes. Each is decoded whole and tallied in pieces of every size.

#include <gtest/gtest.h>

#include <string>

#include "counting/alphabet_counts.h"
#include "counting/file_tally.h"
#include "counting/file_tally.h"
#include "counting/letter_tally.h"
#include "tests/support/named_rows.h"
#include "text/text_decoding.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

std::string Windows1252Bytes(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text) {
        int byte = 0;
        while (byte < 256 && Windows1252Character(static_cast<std::uint8_t>(byte)) != c) {
            ++byte;
        }
        EXPECT_LT(byte, 256) << "not in code page 1252: U+" << std::hex << int{c};
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Utf8Bytes(std::u16string_view text) {
    std::string bytes;
    for (std::size_t k = 0; k < text.size(); ++k) {
        char32_t code = text[k];
        if (code >= 0xD800 && code < 0xDC00 && k + 1 < text.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++k] - 0xDC00);
        }
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

struct EightBitText {
    const char* name;
    TextEncoding encoding;
    std::u16string text;
    // For UTF-8: bytes of code page 1252 that follow the text's own, each a
    // character of its own.
    std::string strayBytes = {};

    std::string Bytes() const {
        return encoding == TextEncoding::Windows1252 ? Windows1252Bytes(text)
                                                     : Utf8Bytes(text) + strayBytes;
    }
    std::u16string Expected() const {
        std::u16string expected = text;
        for (const char byte : strayBytes) {
            expected += Windows1252Character(static_cast<std::uint8_t>(byte));
        }
        return expected;
    }
};

class EightBitTextOf : public testing::TestWithParam<EightBitText> {};

TEST_P(EightBitTextOf, IsReadAsWhatItIs) {
    const std::string bytes = GetParam().Bytes();
    const DetectedEncoding detected = DetectEncoding(bytes);
    EXPECT_EQ(detected.encoding, GetParam().encoding);
    std::u16string text;
    AppendDecoded(text, bytes, detected.encoding);
    EXPECT_EQ(text, GetParam().Expected());
}

// The streaming tallies take the same decision wherever their pieces end,
// as the count of characters shows.
TEST_P(EightBitTextOf, IsTalliedAsWhatItIsInPiecesOfEverySize) {
    const std::string bytes = GetParam().Bytes();
    const std::int64_t characters = CharacterLength(GetParam().Expected());
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        FileTally tally;
        FileAlphabetTally everyLetter;
        for (std::size_t at = 0; at < bytes.size(); at += size) {
            tally.Add(std::string_view(bytes).substr(at, size));
            everyLetter.Add(std::string_view(bytes).substr(at, size));
        }
        LetterCounts64 counts;
        tally.AddCountsTo(counts);
        std::int64_t counted = 0;
        for (int index = 1; index <= kMiscIndex; ++index) {
            counted += counts[index];
        }
        EXPECT_EQ(counted, characters) << "pieces of " << size;
        EXPECT_EQ(everyLetter.Finish().characters, characters) << "pieces of " << size;
    }
}

// One stray byte against one sequence by chance: each of the first six read
// as UTF-8 before, with a letter of another script in it (ß“ as U+07D3, Ñ– as
// U+0456, Ó… as U+04C5, Ø— as U+0617, Ö– as U+0596).
INSTANTIATE_TEST_SUITE_P(
    Windows1252, EightBitTextOf,
    testing::Values(
        EightBitText{"DasMachtSpass", TextEncoding::Windows1252,
                     u"\u201eDas macht Spa\u00df\u201c\r\n"},
        EightBitText{"IchWeiss", TextEncoding::Windows1252,
                     u"Er sagte nur: \u201eIch wei\u00df\u201c.\r\n"},
        EightBitText{"EspanaWithADash", TextEncoding::Windows1252,
                     u"\u00a1Bienvenidos a ESPA\u00d1\u2013tierra de sol!\r\n"},
        EightBitText{"PasoWithAnEllipsis", TextEncoding::Windows1252,
                     u"Y entonces PAS\u00d3\u2026 nada, \u00bfverdad?\r\n"},
        EightBitText{"SjoWithADash", TextEncoding::Windows1252,
                     u"HUS VED SJ\u00d8\u2014 \u00e6rlig pris\r\n"},
        EightBitText{"OvikWithADash", TextEncoding::Windows1252,
                     u"V\u00e4lkommen till \u00d6\u2013vik!\r\n"},
        EightBitText{"FussballWithAnEllipsis", TextEncoding::Windows1252,
                     u"\u201eFu\u00df\u2026\u201d, sagte er, \u201eball\u201d.\r\n"},
        EightBitText{"GermanGreeting", TextEncoding::Windows1252,
                     u"Mit freundlichem \u201eGru\u00df\u201c aus M\u00fcnchen\r\n"},
        EightBitText{"FrenchQuotes", TextEncoding::Windows1252,
                     u"Elle r\u00e9pondit\u00a0: \u00ab\u00a0la v\u00e9rit\u00e9\u00a0\u00bb\r\n"},
        EightBitText{"CafeEllipsis", TextEncoding::Windows1252,
                     u"Au CAF\u00c9\u2026 on a d\u00e9j\u00e0 tout dit.\r\n"},
        EightBitText{"StrasseInQuotes", TextEncoding::Windows1252,
                     u"Die Stra\u00dfe hei\u00dft \u201eAm Flu\u00df\u201c.\r\n"}),
    testing_rows::RowName<EightBitText>);

// Each ends in stray bytes (a code page 1252 €, “, …, – or no-break space);
// each keeps its own letters, lone ones too.
INSTANTIATE_TEST_SUITE_P(
    Utf8, EightBitTextOf,
    testing::Values(
        EightBitText{"ChineseAroundLatin", TextEncoding::Utf8,
                     u"\u5728iPhone\u4e0a\u4f7f\u7528iOS\u548cAndroid\u3002\u4ef7\u683c99", "\x80"},
        EightBitText{"RussianWithOneLetterWords", TextEncoding::Utf8,
                     u"\u042f \u0438 \u0442\u044b \u0432 \u041c\u043e\u0441\u043a\u0432\u0435, "
                     u"\u0446\u0435\u043d\u0430 100",
                     "\x80"},
        EightBitText{"RussianCaseEndingAfterAnApostrophe", TextEncoding::Utf8,
                     u"\u0432 Windows'\u0435 \u0438 \u0432 iOS", "\x85"},
        EightBitText{"GreekSymbolsInLatinText", TextEncoding::Utf8,
                     u"5 \u03bcm, angle \u03b1 and \u0394x", "\xB0"},
        EightBitText{"Greek", TextEncoding::Utf8,
                     u"\u03a4\u03bf \u03bc\u03ae\u03ba\u03bf\u03c2 \u03b5\u03af\u03bd\u03b1\u03b9",
                     "\x93\x94"},
        EightBitText{"Arabic", TextEncoding::Utf8,
                     u"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645",
                     "\x93"},
        EightBitText{"Hebrew", TextEncoding::Utf8,
                     u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd", "\x85"},
        EightBitText{"AccentedLatin", TextEncoding::Utf8, u"Cr\u00e8me br\u00fbl\u00e9e \u00e0 5",
                     "\x80"},
        EightBitText{"JapaneseAfterALatinLetter", TextEncoding::Utf8,
                     u"T\u30b7\u30e3\u30c4\u306f3000\u5186", "\x96"},
        EightBitText{"KoreanBesideLatin", TextEncoding::Utf8,
                     u"\uc548\ub155\ud558\uc138\uc694 Tallywick", "\xA0"},
        EightBitText{"UkrainianLoneLetters", TextEncoding::Utf8,
                     u"\u042f \u0456 \u0442\u0438 \u0442\u0443\u0442", "\x97"},
        EightBitText{"EmojiAfterALetter", TextEncoding::Utf8, u"Super\U0001F600 merci", "\x80"},
        EightBitText{"IpaTranscription", TextEncoding::Utf8, u"/\u02c8f\u0259\u028an\u026am/",
                     "\x80"}),
    testing_rows::RowName<EightBitText>);

}  // namespace
}  // namespace tallywick
