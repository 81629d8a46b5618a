#include "import/file_tally.h"

#include <bit>

#include "analysis/letter_tally.h"
#include "import/utf8_block_classes.h"
#include "import/utf8_sequence.h"

namespace tallywick {

void FileTally::Add(std::string_view bytes) {
    start_.Add(bytes, [this](std::string_view text) { AddText(text); });
}

void FileTally::AddText(std::string_view bytes) {
    if (start_.Mark().encoding == TextEncoding::Utf8) {
        AddEightBit(bytes);
    } else {
        AddUtf16(bytes);
    }
}

void FileTally::AddEightBit(std::string_view bytes) {
    if (!carry_.empty()) {
        // The sequence the last piece cut off, with enough of this piece to
        // finish it (at most three bytes) and the byte after it. The bytes
        // that finish it continue a sequence, so the scan below passes over
        // them.
        std::string joined = std::move(carry_);
        carry_.clear();
        joined.append(bytes.substr(0, 4));
        const auto* const begin = reinterpret_cast<const std::uint8_t*>(joined.data());
        const EncodingVote::Piece piece{begin, begin + joined.size(), carryBefore_, carryAt_};
        AtLeadByte(begin, piece);
    }
    ScanEightBit(bytes);
}

// A byte from 0xC0 up may start a sequence; no other byte can, and none of
// these can be inside one. So each is looked at alone, and a byte that
// continues no valid sequence stays a character of its own.
void FileTally::AtLeadByte(const std::uint8_t* at, const EncodingVote::Piece& piece) {
    const int length = Utf8SequenceLength(at, piece.end);
    if (length == kCutUtf8) {
        carry_.assign(reinterpret_cast<const char*>(at), static_cast<std::size_t>(piece.end - at));
        carryBefore_ = piece.ByteBefore(at);
        carryAt_ = piece.start + static_cast<std::uint64_t>(at - piece.begin);
    } else if (length != kNotUtf8) {
        characters_ -= length - 1;
        ++multiByteSequences_;
        if (!EncodingVote::MayBeByChance(*at, length)) {
            vote_.Sequences(1);
            return;
        }
        vote_.Sequence(DecodeUtf8Sequence(at, length), at, length, piece);
    }
}

void FileTally::ScanEightBit(std::string_view bytes) {
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint8_t* const end = begin + bytes.size();
    const EncodingVote::Piece piece{begin, end, lastByte_, scanned_};
    vote_.Read(bytes.data(), bytes.size(), scanned_);
    scanned_ += bytes.size();
    if (!bytes.empty()) {
        lastByte_ = end[-1];
    }
    // Every byte is a character until it turns out to continue a sequence.
    characters_ += static_cast<std::int64_t>(bytes.size());
    // Sixty-four bytes at a time: every byte into the tallies without a
    // branch; the sequences of two and three bytes that are valid whatever
    // stands around them counted together; only the other lead bytes looked
    // at one by one, in the order they stand.
    const std::uint8_t* cursor = begin;
    std::int64_t twoByteSequences = 0;
    std::int64_t threeByteSequences = 0;
    for (; end - cursor >= kUtf8BlockSize; cursor += kUtf8BlockSize) {
        for (std::ptrdiff_t at = 0; at < kUtf8BlockSize; at += kTallies) {
            for (std::ptrdiff_t k = 0; k < kTallies; ++k) {
                ++byteCounts_[static_cast<std::size_t>(k)][cursor[at + k]];
            }
        }
        const Utf8BlockClasses classes = ClassifyUtf8Block(cursor);
        // A sequence that runs past the block is left to the whole way.
        const std::uint64_t twoBytes = classes.twoByteLeads & (classes.continuations >> 1);
        const std::uint64_t threeBytes =
            classes.threeByteLeads & (classes.continuations >> 1) & (classes.continuations >> 2);
        twoByteSequences += std::popcount(twoBytes);
        threeByteSequences += std::popcount(threeBytes);
        for (std::uint64_t leads = classes.leads & ~twoBytes & ~threeBytes; leads != 0;
             leads &= leads - 1) {
            AtLeadByte(cursor + std::countr_zero(leads), piece);
        }
    }
    characters_ -= twoByteSequences + 2 * threeByteSequences;
    multiByteSequences_ += twoByteSequences + threeByteSequences;
    vote_.Sequences(static_cast<std::uint64_t>(twoByteSequences + threeByteSequences));
    for (; cursor != end; ++cursor) {
        ++byteCounts_[0][*cursor];
        if (*cursor >= 0xC0) {
            AtLeadByte(cursor, piece);
        }
    }
}

void FileTally::AddUtf16(std::string_view bytes) {
    units_.Add(bytes, start_.Mark().encoding == TextEncoding::Utf16BigEndian,
               [this](char16_t unit) { AddUnit(unit); });
}

void FileTally::AddUnit(char16_t unit) {
    if (unit < 128) {
        ++byteCounts_[0][unit];
        ++characters_;
        afterHighSurrogate_ = false;
    } else if (afterHighSurrogate_ && detail::IsLowSurrogate(unit)) {
        afterHighSurrogate_ = false;  // the pair's character is counted already
    } else {
        ++characters_;
        afterHighSurrogate_ = detail::IsHighSurrogate(unit);
    }
}

void FileTally::ContinueAfterALineFeed(const DetectedEncoding& mark) {
    start_.Continue(mark);
    lastByte_ = '\n';
}

void FileTally::Merge(const FileTally& other) {
    for (std::size_t tally = 0; tally < byteCounts_.size(); ++tally) {
        for (std::size_t code = 0; code < byteCounts_[tally].size(); ++code) {
            byteCounts_[tally][code] += other.byteCounts_[tally][code];
        }
    }
    characters_ += other.characters_;
    multiByteSequences_ += other.multiByteSequences_;
    vote_.Merge(other.vote_);
}

void FileTally::AddCountsTo(LetterCounts64& counts) {
    start_.Finish([this](std::string_view text) { AddText(text); });
    // At the end of the file every byte of a cut UTF-8 sequence is a
    // character of its own, as counted already; an odd last byte of UTF-16
    // is one more.
    std::int64_t characters = characters_;
    if (start_.Mark().encoding == TextEncoding::Utf8) {
        characters = EightBitCharacters();
    } else if (units_.HasOddByte()) {
        ++characters;
    }
    std::int64_t letters = 0;
    for (int code = 0; code < 128; ++code) {
        const int index = LetterIndex(static_cast<char32_t>(code));
        if (index == kMiscIndex) {
            continue;
        }
        for (const auto& tally : byteCounts_) {
            counts[index] += tally[static_cast<std::size_t>(code)];
            letters += tally[static_cast<std::size_t>(code)];
        }
    }
    counts[kMiscIndex] += characters - letters;
}

std::int64_t FileTally::EightBitCharacters() {
    if (start_.Mark().byteOrderMarkSize != 0) {
        return characters_;
    }
    std::int64_t bytes = 0;
    std::int64_t highBytes = 0;
    for (const auto& tally : byteCounts_) {
        for (std::size_t code = 0; code < tally.size(); ++code) {
            bytes += tally[code];
            highBytes += code >= 0x80 ? tally[code] : 0;
        }
    }
    // characters_ leaves out the bytes that continue a sequence, and not
    // its lead byte.
    const std::int64_t sequenceBytes = bytes - characters_ + multiByteSequences_;
    const TextEncoding encoding = vote_.End(static_cast<std::uint64_t>(highBytes - sequenceBytes));
    return encoding == TextEncoding::Windows1252 ? bytes : characters_;
}

}  // namespace tallywick
