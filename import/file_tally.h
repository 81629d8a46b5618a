#pragma once

// The letter counts of a file's bytes, fed in pieces of any size, without
// holding the file: decoded by the import's rules (byte-order mark, UTF-8
// with code page 1252 for stray bytes, UTF-16), so the counts equal those of
// the file's decoded text. Only ASCII characters can be letters, so it is
// enough to tally ASCII bytes or units and to count the other characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/letter_counts.h"
#include "import/text_decoding.h"

namespace tallywick {

class FileTally {
public:
    // The next bytes of the file, in order; a character may be split
    // anywhere between two pieces.
    void Add(std::string_view bytes);
    // Adds the counts of the whole file to counts. Call once, at its end.
    void AddCountsTo(LetterCounts64& counts);

private:
    void Decide();
    void AddEightBit(std::string_view bytes);
    // Counts the characters that start before `stop`, reading on to the end
    // of a sequence that starts there; gives where it stopped. A sequence that
    // the end of bytes cuts off is kept in carry_.
    std::size_t ScanEightBit(std::string_view bytes, std::size_t stop);
    void AddUtf16(std::string_view bytes);
    void AddUnit(char16_t unit);

    // The first bytes, held until the byte-order mark is known.
    std::string head_;
    bool decided_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;

    std::array<std::int64_t, 128> asciiCounts_{};
    std::int64_t otherCharacters_ = 0;
    // Bytes at the end of the last piece: the start of a UTF-8 sequence the
    // piece cut off, or the first byte of a UTF-16 unit.
    std::string carry_;
    bool afterHighSurrogate_ = false;
};

}  // namespace tallywick
