#include "text/text_decoding.h"

#include <gtest/gtest.h>

#include "files/text_file_input.h"
#include "tests/support/named_rows.h"
#include "tests/text/eight_bit_samples.h"
#include "text/item_reader.h"

namespace tallywick {
namespace {

using namespace std::string_view_literals;

std::u16string Decoded(std::string_view bytes) {
    const DetectedEncoding detected = DetectEncoding(bytes);
    std::u16string text;
    AppendDecoded(text, bytes.substr(detected.byteOrderMarkSize), detected.encoding);
    return text;
}

using testing_rows::PrintTo;

struct DecodingCase {
    const char* name;
    std::string_view bytes;
    TextEncoding encoding;
    std::u16string text;
};

class Decoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(Decoding, GivesTheTextAUserExpects) {
    EXPECT_EQ(DetectEncoding(GetParam().bytes).encoding, GetParam().encoding);
    EXPECT_EQ(Decoded(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    TextDecoding, Decoding,
    testing::Values(
        DecodingCase{"Ascii", "Hello, 1\r\n", TextEncoding::Utf8, u"Hello, 1\r\n"},
        DecodingCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TextEncoding::Utf8,
                     u"caf\u00e9 \u20ac \U0001F600"},
        DecodingCase{"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBFok", TextEncoding::Utf8, u"ok"},
        DecodingCase{"Utf16LittleEndian",
                     "\xFF\xFE"
                     "a\0\xE9\0"sv,
                     TextEncoding::Utf16LittleEndian, u"a\u00e9"},
        DecodingCase{"Utf16BigEndian", "\xFE\xFF\0a\x20\xAC"sv, TextEncoding::Utf16BigEndian,
                     u"a\u20ac"},
        DecodingCase{"Utf16OddLastByte",
                     "\xFF\xFE"
                     "a\0b"sv,
                     TextEncoding::Utf16LittleEndian, u"a\uFFFD"},
        DecodingCase{"Windows1252", "caf\xE9 \x80 \x93x\x94", TextEncoding::Windows1252,
                     u"caf\u00e9 \u20ac \u201cx\u201d"},
        DecodingCase{"UnassignedBytesKeepTheirValue", "\x81\x8D\x8F\x90\x9D",
                     TextEncoding::Windows1252, u"\u0081\u008d\u008f\u0090\u009d"},
        DecodingCase{"FrenchQuotesInWindows1252", samples::kFrenchQuotes, TextEncoding::Windows1252,
                     u"Elle r\u00e9pondit\u00a0: \u00ab\u00a0la v\u00e9rit\u00e9\u00a0\u00bb\r\n"},
        DecodingCase{"GermanQuotesInWindows1252", samples::kGermanGreeting,
                     TextEncoding::Windows1252,
                     u"Mit freundlichem \u201eGru\u00df\u201c aus M\u00fcnchen\r\n"},
        DecodingCase{"EllipsisInWindows1252", samples::kCafeEllipsis, TextEncoding::Windows1252,
                     u"Au CAF\u00c9\u2026 on a d\u00e9j\u00e0 tout dit.\r\n"},
        DecodingCase{"Utf8WithAStrayByteKeepsItsCharacters", samples::kUtf8WithAStrayByte,
                     TextEncoding::Utf8, u"Le caf\u00e9 co\u00fbte 3\u20ac \u00e0 la gare\r\n"},
        DecodingCase{"AsManySequencesAsStrayBytesIsStillUtf8",
                     samples::kAsManySequencesAsStrayBytes, TextEncoding::Utf8,
                     u"l'\u00e9t\u00e9 et l'\u00e9t\u00e9\r\n"},
        DecodingCase{"StrayByteBetweenSequences", "\xC3\xA9\xA3\xC3\xA9", TextEncoding::Utf8,
                     u"\u00e9\u00a3\u00e9"},
        // After a UTF-8 byte-order mark every byte outside a valid sequence
        // is read alone, however many there are.
        DecodingCase{"LeadByteBeforeAscii", "\xEF\xBB\xBF\xC3(", TextEncoding::Utf8, u"\u00c3("},
        DecodingCase{"OverlongFormIsTwoBytes", "\xEF\xBB\xBF\xC0\xAF", TextEncoding::Utf8,
                     u"\u00c0\u00af"},
        DecodingCase{"EncodedSurrogateIsThreeBytes", "\xEF\xBB\xBF\xED\xA0\x80", TextEncoding::Utf8,
                     u"\u00ed\u00a0\u20ac"},
        DecodingCase{"AboveU10FFFFIsFourBytes", "\xEF\xBB\xBF\xF4\x90\x80\x80", TextEncoding::Utf8,
                     u"\u00f4\u0090\u20ac\u20ac"},
        DecodingCase{"SequenceCutByTheEnd",
                     "\xEF\xBB\xBF"
                     "ab\xE2\x82",
                     TextEncoding::Utf8, u"ab\u00e2\u201a"},
        DecodingCase{"SequenceCutByAnotherLead", "\xEF\xBB\xBF\xE2\x82\xE2\x82\xAC",
                     TextEncoding::Utf8, u"\u00e2\u201a\u20ac"},
        DecodingCase{"ByteOrderMarkBeforeAStrayByte", "\xEF\xBB\xBF\xFF", TextEncoding::Utf8,
                     u"\u00ff"},
        DecodingCase{"NulAndControlBytesStay",
                     "a\0\x01\x1F"
                     "b"sv,
                     TextEncoding::Utf8,
                     std::u16string(u"a\0\x01\x1f"
                                    "b",
                                    5)}),
    testing_rows::RowName<DecodingCase>);

// The import splits an eight-bit file into items before it decodes them, each
// as the whole file is read: the separators are ASCII and never inside a
// valid sequence, so the items are those of the decoded file.
class ItemsOfAMixedFile : public testing::TestWithParam<std::string_view> {};

TEST_P(ItemsOfAMixedFile, AreTheItemsOfItsDecodedText) {
    const std::u16string text = Decoded(GetParam());
    std::u16string expected;
    ItemReader<char16_t> reader(text);
    while (!reader.AtEnd()) {
        reader.ReadItem([&](std::u16string_view piece) { expected.append(piece); });
        expected += u"|";
    }
    std::u16string items;
    TextFileInput input{std::string(GetParam())};
    while (!input.AtEnd()) {
        input.AppendItem(items);
        items += u"|";
    }
    EXPECT_EQ(items, expected);
}

INSTANTIATE_TEST_SUITE_P(TextDecoding, ItemsOfAMixedFile,
                         testing::Values("caf\xC3\xA9,\xA3x\r\n\xE2\x82,\xAC",
                                         "\xC3\r\n\xA9\"\xE2\x82\xAC,\xF0\x9F\"\x98\x80",
                                         "\xEF\xBB\xBF\xF0\x9F\x98,\x80\n\xC3\xA9\xA3\r",
                                         "\xC3\xA9t\xC3\xA9,\xE9t\xE9\r\n\xC3\xA9,\xA3"));

}  // namespace
}  // namespace tallywick
