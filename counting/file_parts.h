#pragma once

// A regular file cut into parts that can be counted each on its own: every
// part but the last ends with a line feed, where no UTF-8 sequence, no
// UTF-16 surrogate pair, no combining mark and no pair of letters goes on
// into the next part, and no byte that decides the code page 1252 vote has
// its neighbour there either.

#include <cstdint>
#include <functional>
#include <vector>

#include "text/text_decoding.h"

namespace tallywick {

struct FilePart {
    std::uint64_t begin;
    std::uint64_t end;
};

// Reads up to `size` bytes at an offset into a buffer; gives how many.
using ReadAtOffset = std::function<std::size_t(char*, std::size_t, std::uint64_t)>;

// At most `parts` parts of the bytes [begin, end) of a file whose
// byte-order mark is `mark` (the first part starts at begin, with the mark),
// each cut at the first line feed after an even share of the bytes. Where a
// stretch holds no line feed, its parts are one.
std::vector<FilePart> FileParts(const ReadAtOffset& read, std::uint64_t begin, std::uint64_t end,
                                const DetectedEncoding& mark, unsigned parts);

}  // namespace tallywick
