/*
 * Tests cutting a file into parts that each end after a line feed, so that the parts can be
 * tallied on their own and merged. The parameterised test cuts each sample after every line feed
 * and tallies the two sides with both FileTally and FileAlphabetTally. It hands the second side
 * the file's byte order mark through ContinueAfterALineFeed, merges the tallies and compares the
 * result with a single pass. PartsOf runs FileParts over a string through a read callback, and the
 * last tests check the bounds of the parts it returns.
 */
#include "counting/file_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "counting/alphabet_counts.h"
#include "counting/file_tally.h"
#include "counting/file_tally.h"
#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;
using namespace std::string_literals;

struct PartsCase {
    const char* name;
    std::string bytes;
};

// Line feeds beside everything that could span two parts: UTF-8 sequences,
// a code page 1252 pair that forms one by chance, surrogate pairs, a
// combining mark after the line feed and letter pairs around it.
const PartsCase kFiles[] = {
    {"Utf8", "caf\xC3\xA9\n\xC3\xA9t\xC3\xA9\n\xF0\x9F\x98\x80\n\xCC\x81x\nth\ne\n"},
    {"Utf8WithAMark", "\xEF\xBB\xBFna\xC3\xAFve\n\xE2\x80\x9Cq\xE2\x80\x9D\n\n"},
    {"Windows1252",
     "\x84"
     "Das macht Spa\xDF\x93\n\xDF\x93\nSpa\xDF\x93\n\xE9t\xE9\r\n"},
    {"Utf8WithAStrayByte", "caf\xC3\xA9\n\x80\nSpa\xDF\x93\n"},
    {"Utf16LittleEndian",
     "\xFF\xFE"
     "a\0\n\0\x3D\xD8\x00\xDE\n\0\x01\x03\n\0z\0"s},
    {"Utf16BigEndian", "\xFE\xFF\0a\0\n\xD8\x3D\xDE\x00\0\n\x03\x01\0\n\0z\0"s},
    {"Utf16OddLastByte",
     "\xFF\xFE"
     "a\0\n\0b\0\n\0c"s},
};

class FileCutAtEveryLineFeed : public testing::TestWithParam<PartsCase> {};

// Each part after a line feed tallied on its own and merged gives what one
// pass gives, whichever line feed ends the first part.
TEST_P(FileCutAtEveryLineFeed, CountsAsOnePass) {
    const std::string& bytes = GetParam().bytes;
    FileTally whole;
    whole.Add(bytes);
    LetterCounts64 expected;
    whole.AddCountsTo(expected);
    FileAlphabetTally wholeAlphabet;
    wholeAlphabet.Add(bytes);
    const FileCodePoints expectedAlphabet = wholeAlphabet.Finish();
    const DetectedEncoding mark = DetectByteOrderMark(bytes);
    // With no mark or a UTF-8 mark the encoding is Utf8, so only a UTF-16 mark makes this true.
    const bool utf16 = mark.encoding != TextEncoding::Utf8;

    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        // Cuts that would leave the two-byte window overlapping the mark are skipped. With FF FE,
        // whose size is 2, the first cut tried is 4, and its window holds bytes 2 and 3, the first
        // UTF-16 unit.
        if (cut <= mark.byteOrderMarkSize + 1) {
            continue;
        }
        const std::string unit = bytes.substr(cut - 2, 2);
        // In UTF-16 a cut counts only on a unit boundary measured from the mark, and only if the
        // unit before it is a line feed in the file's byte order. In the little-endian sample, cut
        // 6 gives an even offset of 4 and the bytes "\n\0", so the file is cut there.
        const bool lineFeed =
            utf16
                ? (cut - mark.byteOrderMarkSize) % 2 == 0 &&
                      unit == (mark.encoding == TextEncoding::Utf16LittleEndian ? "\n\0"s : "\0\n"s)
                : bytes[cut - 1] == '\n';
        if (!lineFeed) {
            continue;
        }
        FileTally first;
        first.Add(bytes.substr(0, cut));
        FileTally second;
        // The second part no longer holds the mark, so the tally is given the mark found at the
        // start of the file.
        second.ContinueAfterALineFeed(mark);
        second.Add(bytes.substr(cut));
        // Merging the first part into the second must give the same counts as one pass over the
        // whole file.
        second.Merge(first);
        LetterCounts64 counts;
        second.AddCountsTo(counts);
        for (int index = 1; index <= kMiscIndex; ++index) {
            EXPECT_EQ(counts[index], expected[index]) << "cut at " << cut << ", index " << index;
        }

        FileAlphabetTally firstAlphabet;
        firstAlphabet.Add(bytes.substr(0, cut));
        FileAlphabetTally secondAlphabet;
        secondAlphabet.ContinueAfterALineFeed(mark);
        secondAlphabet.Add(bytes.substr(cut));
        secondAlphabet.Merge(firstAlphabet);
        const FileCodePoints counted = secondAlphabet.Finish();
        EXPECT_EQ(counted.characters, expectedAlphabet.characters) << "cut at " << cut;
        const AlphabetCounts all = CountAlphabet(counted.codePoints, LetterMode::AllLetters);
        const AlphabetCounts allExpected =
            CountAlphabet(expectedAlphabet.codePoints, LetterMode::AllLetters);
        for (int index = 1; index <= kMiscIndex; ++index) {
            EXPECT_EQ(all.basic[index], allExpected.basic[index]) << "cut at " << cut;
        }
        // The other letters are compared as a whole, so their counts and their order must both
        // match.
        EXPECT_EQ(all.others, allExpected.others) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, FileCutAtEveryLineFeed, testing::ValuesIn(kFiles),
                         testing_rows::RowName<PartsCase>);

std::vector<FilePart> PartsOf(const std::string& bytes, unsigned parts) {
    // The callback copies up to size bytes from offset and returns how many it copied. substr
    // makes the last read short.
    const auto read = [&bytes](char* into, std::size_t size, std::uint64_t offset) {
        const std::string piece = bytes.substr(static_cast<std::size_t>(offset), size);
        piece.copy(into, piece.size());
        return piece.size();
    };
    return FileParts(read, 0, bytes.size(), DetectByteOrderMark(bytes), parts);
}

TEST(FileParts, EndAfterALineFeedAndCoverTheFile) {
    const std::string lines = "one\ntwo\nthree\nfour\nfive\nsix\n";
    // Six lines split into three parts: each part before the last must end with '\n' and begin
    // nothing before the next part's start.
    const std::vector<FilePart> parts = PartsOf(lines, 3);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.front().begin, 0u);
    EXPECT_EQ(parts.back().end, lines.size());
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
        EXPECT_EQ(lines[parts[k].end - 1], '\n');
        EXPECT_EQ(parts[k].end, parts[k + 1].begin);
    }
}

TEST(FileParts, AreOneWhereNoLineFeedCutsThem) {
    // With no line feed there is nowhere to cut, so asking for any number of parts gives one, even
    // for an empty file.
    EXPECT_EQ(PartsOf(std::string(100, 'a'), 4).size(), 1u);
    EXPECT_EQ(PartsOf("", 4).size(), 1u);
    EXPECT_EQ(PartsOf("a", 7).size(), 1u);
}

TEST(FileParts, InUtf16CutAfterAWholeLineFeedUnitOnly) {
    // 0A 0A in the middle is the unit U+0A0A, no line feed.
    const std::string bytes =
        "\xFF\xFE"
        "a\0\x0A\x0A"
        "b\0c\0\n\0d\0e\0"s;
    const std::vector<FilePart> parts = PartsOf(bytes, 2);
    ASSERT_EQ(parts.size(), 2u);
    // Bytes 4 and 5, both 0x0A, form the unit U+0A0A and are not a line feed. The only line feed
    // unit is at bytes 10 and 11, so the first part ends at 12.
    EXPECT_EQ(parts[0].end, 12u);
}

}  // namespace
}  // namespace tallywick
