#pragma once

// The letter counts of a file's bytes, fed in pieces of any size, without
// holding the file: decoded by the import's rules (text_decoding.h), so the
// counts equal those of the file's decoded text. Only ASCII characters can
// be letters, so it is enough to tally the byte values and to count the
// characters: every byte but those that continue a valid UTF-8 sequence, or
// every UTF-16 unit but the second of a surrogate pair. Whether eight-bit
// text is code page 1252 throughout is known only at its end; it changes no
// letter, and its characters are then its bytes, so one pass counts both.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/letter_counts.h"
#include "import/byte_order_mark_reader.h"
#include "import/encoding_vote.h"
#include "import/utf16_units.h"

namespace tallywick {

class FileTally {
public:
    // The next bytes of the file, in order; a character may be split
    // anywhere between two pieces.
    void Add(std::string_view bytes);
    // A tally of a later part of a file whose mark is known, the part
    // starting right after a line feed, so that no character, nor what
    // decides the encoding, spans the two.
    void ContinueAfterALineFeed(const DetectedEncoding& mark);
    // Takes in the tally of another part of the same file, in any order:
    // every part but the file's last ends with a line feed, and every part
    // but its first is begun with ContinueAfterALineFeed. The tally of the
    // file's last part, which knows how the file ends, is the one to finish.
    void Merge(const FileTally& other);
    // Adds the counts of the whole file to counts. Call once, at its end.
    void AddCountsTo(LetterCounts64& counts);

private:
    void AddText(std::string_view bytes);
    // The characters of eight-bit text, once all of it has been seen.
    std::int64_t EightBitCharacters();
    void AddEightBit(std::string_view bytes);
    // Tallies every byte and counts the characters; a sequence that the end
    // of bytes cuts off is kept in carry_.
    void ScanEightBit(std::string_view bytes);
    void AtLeadByte(const std::uint8_t* at, const EncodingVote::Piece& piece);
    void AddUtf16(std::string_view bytes);
    void AddUnit(char16_t unit);

    ByteOrderMarkReader start_;

    // Every byte value of eight-bit text, or the ASCII units of UTF-16: only
    // ASCII characters can be letters. Neighbouring bytes go to different
    // tallies, so that a run of one value does not wait on its own count.
    static constexpr int kTallies = 4;
    std::array<std::array<std::int64_t, 256>, kTallies> byteCounts_{};
    // Eight-bit text's characters as read where it is valid UTF-8.
    std::int64_t characters_ = 0;
    std::int64_t multiByteSequences_ = 0;
    EncodingVote vote_;
    // The eight-bit text scanned so far: how many bytes, and the last.
    std::uint64_t scanned_ = 0;
    int lastByte_ = EncodingVote::kTextEdge;
    // The start of a UTF-8 sequence that the last piece cut off, the byte in
    // front of it, and where it stands in the text.
    std::string carry_;
    int carryBefore_ = EncodingVote::kTextEdge;
    std::uint64_t carryAt_ = 0;
    Utf16Units units_;
    bool afterHighSurrogate_ = false;
};

}  // namespace tallywick
