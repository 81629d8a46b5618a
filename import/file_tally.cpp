#include "import/file_tally.h"

#include <algorithm>
#include <cstring>

#include "analysis/letter_tally.h"
#include "import/utf8_sequence.h"

namespace tallywick {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void FileTally::Add(std::string_view bytes) {
    if (!decided_) {
        const std::size_t taken = std::min(kByteOrderMarkLookAhead - head_.size(), bytes.size());
        head_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (head_.size() < kByteOrderMarkLookAhead) {
            return;
        }
        Decide();
    }
    if (encoding_ == TextEncoding::Utf8) {
        AddEightBit(bytes);
    } else {
        AddUtf16(bytes);
    }
}

void FileTally::Decide() {
    const DetectedEncoding detected = DetectEncoding(head_);
    decided_ = true;
    encoding_ = detected.encoding;
    const std::string head = head_.substr(detected.byteOrderMarkSize);
    head_.clear();
    Add(head);
}

void FileTally::AddEightBit(std::string_view bytes) {
    if (!carry_.empty()) {
        // The sequence the last piece cut off, with enough of this piece to
        // finish it (at most three bytes).
        std::string joined = std::move(carry_);
        carry_.clear();
        const std::size_t carried = joined.size();
        joined.append(bytes.substr(0, 3));
        const std::size_t stopped = ScanEightBit(joined, carried);
        if (!carry_.empty()) {
            return;  // still cut: this piece was too short to finish it
        }
        bytes.remove_prefix(stopped - carried);
    }
    ScanEightBit(bytes, bytes.size());
}

std::size_t FileTally::ScanEightBit(std::string_view bytes, std::size_t stop) {
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint8_t* const end = begin + bytes.size();
    const std::uint8_t* const last = begin + stop;
    const std::uint8_t* cursor = begin;
    while (cursor < last) {
        if (end - cursor >= 8) {
            std::uint64_t word;
            std::memcpy(&word, cursor, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                for (int k = 0; k < 8; ++k) {
                    ++asciiCounts_[cursor[k]];
                }
                cursor += 8;
                continue;
            }
        }
        if (*cursor < 0x80) {
            ++asciiCounts_[*cursor++];
            continue;
        }
        const int length = Utf8SequenceLength(cursor, end);
        if (length == kCutUtf8) {
            carry_.assign(reinterpret_cast<const char*>(cursor),
                          static_cast<std::size_t>(end - cursor));
            return bytes.size();
        }
        ++otherCharacters_;
        cursor += length == kNotUtf8 ? 1 : length;
    }
    return static_cast<std::size_t>(cursor - begin);
}

void FileTally::AddUtf16(std::string_view bytes) {
    const bool bigEndian = encoding_ == TextEncoding::Utf16BigEndian;
    const auto unitAt = [bigEndian](const char* at) {
        const auto first = static_cast<std::uint8_t>(at[0]);
        const auto second = static_cast<std::uint8_t>(at[1]);
        return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    if (!carry_.empty() && !bytes.empty()) {
        carry_ += bytes.front();
        bytes.remove_prefix(1);
        AddUnit(unitAt(carry_.data()));
        carry_.clear();
    }
    const std::size_t units = bytes.size() / 2;
    for (std::size_t k = 0; k < units; ++k) {
        AddUnit(unitAt(bytes.data() + 2 * k));
    }
    if (bytes.size() % 2 != 0) {
        carry_ = bytes.back();
    }
}

void FileTally::AddUnit(char16_t unit) {
    if (unit < 128) {
        ++asciiCounts_[unit];
        afterHighSurrogate_ = false;
    } else if (afterHighSurrogate_ && IsLowSurrogate(unit)) {
        afterHighSurrogate_ = false;  // the pair's character is counted already
    } else {
        ++otherCharacters_;
        afterHighSurrogate_ = IsHighSurrogate(unit);
    }
}

void FileTally::AddCountsTo(LetterCounts64& counts) {
    if (!decided_) {
        Decide();
    }
    // At the end of the file every byte of a cut UTF-8 sequence is a
    // character of its own, and an odd last byte of UTF-16 is one too.
    const std::int64_t leftOver = encoding_ == TextEncoding::Utf8
                                      ? static_cast<std::int64_t>(carry_.size())
                                      : static_cast<std::int64_t>(!carry_.empty());
    for (int code = 0; code < 128; ++code) {
        counts[LetterIndex(static_cast<char32_t>(code))] += asciiCounts_[code];
    }
    counts[kMiscIndex] += otherCharacters_ + leftOver;
}

}  // namespace tallywick
