/*
 * Cuts a file's bytes into parts that each end just after a line feed. FileParts takes an even
 * share of the text after the byte-order mark as the target for each cut, and asks AfterLineFeed
 * for the first line feed from there, read in blocks through the given read function. A cut that
 * finds no line feed, or lands at or before the start of the previous part, is skipped, so fewer
 * parts than asked may come back.
 */
#include "counting/file_parts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tallywick {

namespace {

constexpr std::size_t kSearchBlock = 64 * 1024;

// Where the first line feed at or after `from` (and before `until`) ends:
// the offset just after it. In UTF-16 a line feed is a whole unit.
std::optional<std::uint64_t> AfterLineFeed(const ReadAtOffset& read, std::uint64_t from,
                                           std::uint64_t until, std::uint64_t textStart,
                                           TextEncoding encoding) {
    const bool utf16 =
        encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
    // UTF-16 units are counted from the text's start, after the mark: with textStart 3 and from 8,
    // the odd distance 5 moves from to 9, so bytes are never paired across two units.
    if (utf16 && (from - textStart) % 2 != 0) {
        ++from;
    }
    std::vector<char> block(kSearchBlock);
    while (from < until) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), until - from));
        const std::size_t got = read(block.data(), wanted, from);
        if (got == 0) {
            return std::nullopt;
        }
        if (!utf16) {
            const auto* found = std::find(block.data(), block.data() + got, '\n');
            if (found != block.data() + got) {
                return from + static_cast<std::uint64_t>(found - block.data()) + 1;
            }
            from += got;
            continue;
        }
        // An odd trailing byte of a block is left out of units, so the next read starts again at
        // it.
        const std::size_t units = got / 2;
        for (std::size_t unit = 0; unit < units; ++unit) {
            const char first = block[2 * unit];
            const char second = block[2 * unit + 1];
            const bool lineFeed = encoding == TextEncoding::Utf16LittleEndian
                                      ? first == '\n' && second == '\0'
                                      : first == '\0' && second == '\n';
            if (lineFeed) {
                return from + 2 * unit + 2;
            }
        }
        from += 2 * units;
        // A read that gave a single byte finds no unit, and stopping here keeps the loop from
        // spinning at the same offset.
        if (units == 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<FilePart> FileParts(const ReadAtOffset& read, std::uint64_t begin, std::uint64_t end,
                                const DetectedEncoding& mark, unsigned parts) {
    const std::uint64_t textStart = begin + mark.byteOrderMarkSize;
    std::vector<FilePart> cut{{begin, end}};
    const std::uint64_t length = end - textStart;
    for (unsigned part = 1; part < parts; ++part) {
        // With begin 0, a 3-byte mark, end 1003 and 4 parts, length is 1000 and the second cut
        // aims at 3 + 250 * 2 = 503.
        const std::uint64_t ideal = textStart + length / parts * part;
        if (ideal <= cut.back().begin) {
            continue;
        }
        // Not past the next part's share: a stretch without a line feed is
        // left to one part, not read twice.
        const std::uint64_t until = std::min(end, ideal + length / parts);
        const std::optional<std::uint64_t> at =
            AfterLineFeed(read, ideal, until, textStart, mark.encoding);
        // A line feed at end would leave an empty last part, and one at or before the last part's
        // begin would cut nothing.
        if (!at || *at >= end || *at <= cut.back().begin) {
            continue;
        }
        cut.back().end = *at;
        cut.push_back({*at, end});
    }
    return cut;
}

}  // namespace tallywick
