#include "counting/file_tally.h"

#include <gtest/gtest.h>

#include <string>

#include "counting/alphabet_counts.h"
#include "counting/file_tally.h"
#include "counting/letter_tally.h"
#include "tests/support/named_rows.h"
#include "tests/text/eight_bit_samples.h"
#include "text/text_decoding.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

using namespace std::string_view_literals;

// The counts of the file's text as the import decodes it.
LetterCounts64 CountsOfDecodedText(std::string_view bytes) {
    const DetectedEncoding detected = DetectEncoding(bytes);
    std::u16string text;
    AppendDecoded(text, bytes.substr(detected.byteOrderMarkSize), detected.encoding);
    return Widened(TallyLetters(text, [](std::int32_t) {}));
}

// The counts of the bytes fed to the tally in pieces of `pieceSize`.
LetterCounts64 CountsInPieces(std::string_view bytes, std::size_t pieceSize) {
    FileTally tally;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        tally.Add(bytes.substr(at, pieceSize));
    }
    LetterCounts64 counts;
    tally.AddCountsTo(counts);
    return counts;
}

bool operator==(const LetterCounts64& left, const LetterCounts64& right) {
    for (int index = 1; index <= kMiscIndex; ++index) {
        if (left[index] != right[index]) {
            return false;
        }
    }
    return true;
}

// Mixed text over several of the tally's 64-byte blocks, with sequences of
// every length across their borders.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) {
        text += piece;
    }
    return text;
}
const std::string kOverSeveralBlocks = Repeated(
    "na\xC3\xAFve caf\xC3\xA9 \xA3 \xE2\x80\x9Cq\xE2\x80\x9D \xF0\x9F\x98\x80 \xE9t\xE9 ", 5);
// Bytes that look like the start of a two- or three-byte sequence but start
// none (an encoded surrogate, overlong forms, a lead without its followers),
// among enough valid sequences to stay UTF-8.
const std::string kDoubtfulSequencesOverSeveralBlocks = Repeated(
    "\xED\xA0\x80"
    "a\xE0\x80\x80"
    "b\xC0\xAF c\xC1\xBF \xE2\x80x \xC3y \xEF\xBF\xBD "
    "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC\xE2\x82\xAC"
    "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC ",
    7);
const std::string kWindows1252OverSeveralBlocks = Repeated(samples::kFrenchQuotes, 5);
// A mark makes it UTF-8 with many stray bytes.
const std::string kWindows1252AfterAMark = "\xEF\xBB\xBF" + std::string(samples::kFrenchQuotes);

// Every letter of the file's text as the import decodes it, and how many
// characters that text has.
std::pair<AlphabetCounts, std::int64_t> EveryLetterOfDecodedText(std::string_view bytes) {
    const DetectedEncoding detected = DetectEncoding(bytes);
    std::u16string text;
    AppendDecoded(text, bytes.substr(detected.byteOrderMarkSize), detected.encoding);
    return {CountAlphabet(TallyCodePoints(text), LetterMode::AllLetters), CharacterLength(text)};
}

std::pair<AlphabetCounts, std::int64_t> EveryLetterInTwoPieces(std::string_view bytes,
                                                               std::size_t split) {
    FileAlphabetTally tally;
    tally.Add(bytes.substr(0, split));
    tally.Add(bytes.substr(split));
    const FileCodePoints file = tally.Finish();
    return {CountAlphabet(file.codePoints, LetterMode::AllLetters), file.characters};
}

bool operator==(const AlphabetCounts& left, const AlphabetCounts& right) {
    return left.basic == right.basic && left.others == right.others;
}

struct TallyCase {
    const char* name;
    std::string_view bytes;
    std::int64_t letters;
    std::int64_t misc;
};

class FileTallyOf : public testing::TestWithParam<TallyCase> {};

// Every split of the file into pieces, down to single bytes, gives the
// counts of its decoded text.
TEST_P(FileTallyOf, EqualsTheDecodedTextWhereverThePiecesSplitIt) {
    const std::string_view bytes = GetParam().bytes;
    const LetterCounts64 expected = CountsOfDecodedText(bytes);
    EXPECT_EQ(LetterTotal(expected), GetParam().letters);
    EXPECT_EQ(expected[kMiscIndex], GetParam().misc);
    for (std::size_t pieceSize = 1; pieceSize <= bytes.size() + 1; ++pieceSize) {
        EXPECT_TRUE(CountsInPieces(bytes, pieceSize) == expected) << "pieces of " << pieceSize;
    }
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        FileTally tally;
        tally.Add(bytes.substr(0, split));
        tally.Add(bytes.substr(split));
        LetterCounts64 counts;
        tally.AddCountsTo(counts);
        EXPECT_TRUE(counts == expected) << "split at " << split;
    }
}

// The same for every letter of any alphabet: a sequence or a pair cut
// between two reads is neither lost nor counted twice, and a mark after the
// cut still combines with the letter before it.
TEST_P(FileTallyOf, EveryLetterEqualsTheDecodedTextWhereverTwoReadsSplitIt) {
    const std::string_view bytes = GetParam().bytes;
    const auto expected = EveryLetterOfDecodedText(bytes);
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        const auto counted = EveryLetterInTwoPieces(bytes, split);
        EXPECT_TRUE(counted.first == expected.first) << "split at " << split;
        EXPECT_EQ(counted.second, expected.second) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, FileTallyOf,
    testing::Values(
        TallyCase{"Empty", "", 0, 0}, TallyCase{"WorkedExample", "Aa b!", 3, 2},
        TallyCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80!", 3, 6},
        TallyCase{"Utf8ByteOrderMark",
                  "\xEF\xBB\xBF"
                  "na\xC3\xAFve",
                  4, 1},
        TallyCase{"Windows1252", "caf\xE9 \x93x\x94\r\n", 4, 6},
        TallyCase{"FrenchQuotesInWindows1252", samples::kFrenchQuotes, 17, 14},
        TallyCase{"GermanQuotesInWindows1252", samples::kGermanGreeting, 27, 10},
        TallyCase{"EllipsisInWindows1252", samples::kCafeEllipsis, 17, 13},
        TallyCase{"Windows1252OverSeveralBlocks", kWindows1252OverSeveralBlocks, 85, 70},
        TallyCase{"Windows1252AfterAUtf8ByteOrderMark", kWindows1252AfterAMark, 17, 12},
        TallyCase{"Utf8WithAStrayByte", samples::kUtf8WithAStrayByte, 15, 13},
        TallyCase{"AsManySequencesAsStrayBytes", samples::kAsManySequencesAsStrayBytes, 6, 10},
        TallyCase{"SequenceCutByTheEnd", "ab\xF0\x9F\x98", 2, 3},
        TallyCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", 0, 0},
        TallyCase{"ByteOrderMarkCutShort", "\xEF\xBB", 0, 2},
        TallyCase{"Utf16LittleEndian", "\xFF\xFEH\0i\0\x3D\xD8\x00\xDE"sv, 2, 1},
        TallyCase{"Utf16BigEndian", "\xFE\xFF\0H\xD8\x3D\xDE\x00\0i"sv, 2, 1},
        TallyCase{"Utf16LoneSurrogates", "\xFF\xFE\x00\xDE\x3D\xD8\x3D\xD8\x00\xDEz\0"sv, 1, 3},
        TallyCase{"Utf16OddLastByte",
                  "\xFF\xFE"
                  "a\0b"sv,
                  1, 1},
        TallyCase{"OverSeveralBlocks", kOverSeveralBlocks, 45, 70},
        TallyCase{"DoubtfulSequencesOverSeveralBlocks", kDoubtfulSequencesOverSeveralBlocks, 35,
                  245},
        TallyCase{"NulBytesAreCharacters", "a\0b\0"sv, 2, 2},
        TallyCase{"CombiningAccents", "e\xCC\x81t\xC3\xA9 \xE1\xBB\x99\xCC\x81", 2, 5}),
    testing_rows::RowName<TallyCase>);

}  // namespace
}  // namespace tallywick
