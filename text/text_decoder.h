#pragma once

// The one decoder of text: bytes fed in pieces of any size, or UTF-16 text
// already in memory, become characters by the rules of text_decoding.h and
// go to a sink, in the order of the text:
//   Ascii(run)         a run of ASCII characters (std::string_view, or
//                      std::u16string_view for UTF-16 text);
//   Character(code)    any other character: a valid UTF-8 sequence's, a
//                      UTF-16 character, a lone surrogate, U+FFFD for an odd
//                      last byte of UTF-16;
//   Stray(byte)        a byte of eight-bit text outside any valid sequence,
//                      read as its code page 1252 character.
// A sink that needs no more of eight-bit text than its bytes (the letters
// A-Z and their pairs: no byte from 0x80 up is part of one) declares
//   static constexpr bool kTakesBytes = true;
// and takes Bytes(std::string_view) for all of eight-bit text instead, which
// the decoder then scans for sequences 64 bytes at a time.
// Whether eight-bit text without a byte-order mark is code page 1252 is
// known only at its end. Finish then tells it, and hands a sink that took
// characters every byte from 0x80 up: AsWindows1252(highBytes).

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "text/byte_order_mark_reader.h"
#include "text/encoding_vote.h"
#include "text/text_decoding.h"
#include "text/utf16_surrogates.h"
#include "text/utf8_block_classes.h"
#include "text/utf8_sequence.h"

namespace tallywick {

// Every byte from 0x80 up of eight-bit text, indexed by byte - 0x80.
using HighByteCounts = std::array<std::int64_t, 0x80>;

template <typename Sink>
concept TakesBytes = requires {
    requires Sink::kTakesBytes;
};
// A sink of characters that counts the ASCII characters of eight-bit text
// out of order declares
//   static constexpr bool kCountsAsciiInBulk = true;
// and takes AsciiOf(bytes) for each piece of it and AfterAscii(last) where
// a run of ASCII ends, in the place of Ascii(run).
template <typename Sink>
concept CountsAsciiInBulk = requires {
    requires Sink::kCountsAsciiInBulk;
};

// What the whole text turned out to be.
struct DecodedText {
    TextEncoding encoding;
    // Its characters: a surrogate pair is one, every stray byte one.
    std::int64_t characters;
};

template <typename Sink>
class TextDecoder {
public:
    // A text file's bytes: the byte-order mark, if any, decides how to read
    // them, else the vote at the end.
    explicit TextDecoder(Sink& sink) : sink_(sink) {}
    // Bytes whose encoding is known already: no mark is looked for.
    TextDecoder(Sink& sink, TextEncoding known) : sink_(sink), voting_(false) {
        start_.Continue({known, 0});
    }
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // The next bytes, in order; a character may be split anywhere between
    // two pieces.
    void Add(std::string_view bytes) {
        start_.Add(bytes, [this](std::string_view text) { AddText(text); });
    }

    // The next units of UTF-16 text in memory.
    void AddUnits(std::u16string_view units) { AddUtf16(units); }

    // For a later part of a file whose mark is known, the part starting right
    // after a line feed: no character, nor what the vote weighs, spans the
    // two.
    void ContinueAfterALineFeed(const DetectedEncoding& mark) {
        start_.Continue(mark);
        lastByte_ = '\n';
    }

    // Takes in the decoder of another part of the same text (its sink is
    // merged by its owner). The decoder of the text's last part, which knows
    // how the text ends, is the one to finish.
    void Merge(const TextDecoder& other) {
        bytes_ += other.bytes_;
        highBytes_ += other.highBytes_;
        sequences_ += other.sequences_;
        sequenceBytes_ += other.sequenceBytes_;
        utf16Characters_ += other.utf16Characters_;
        vote_.Merge(other.vote_);
        if (other.highByteCounts_) {
            for (std::size_t k = 0; k < other.highByteCounts_->size(); ++k) {
                HighBytesByValue()[k] += (*other.highByteCounts_)[k];
            }
        }
    }

    // Ends the text. Call once.
    DecodedText Finish() {
        start_.Finish([this](std::string_view text) { AddText(text); });
        if (IsUtf16()) {
            if (highSurrogate_ != 0) {
                Character(highSurrogate_);
            }
            if (oddByte_ >= 0) {
                Character(kReplacementCharacter);
            }
            return {start_.Mark().encoding, utf16Characters_};
        }
        if constexpr (!TakesBytes<Sink>) {
            // The bytes of a sequence cut off by the end are strays.
            const std::string carried = std::move(carry_);
            ReadCharacters(carried, CutSequence::IsStray);
        }
        TextEncoding encoding = start_.Mark().encoding;
        if (voting_ && start_.Mark().byteOrderMarkSize == 0) {
            encoding = vote_.End(static_cast<std::uint64_t>(highBytes_ - sequenceBytes_));
        }
        if (encoding == TextEncoding::Windows1252) {
            // A sink of bytes has every one already; a sink of text whose
            // encoding is known never sees the vote.
            if constexpr (!TakesBytes<Sink> &&
                          requires { sink_.AsWindows1252(HighByteCounts{}); }) {
                if (voting_) {
                    sink_.AsWindows1252(HighBytesByValue());
                }
            }
            return {encoding, bytes_};
        }
        return {encoding, bytes_ - sequenceBytes_ + sequences_};
    }

private:
    static constexpr char32_t kReplacementCharacter = 0xFFFD;
    enum class CutSequence { IsStray, IsLeft };

    bool IsUtf16() const {
        return start_.Mark().encoding == TextEncoding::Utf16LittleEndian ||
               start_.Mark().encoding == TextEncoding::Utf16BigEndian;
    }

    void AddText(std::string_view bytes) {
        // After a mark, stray bytes are read as they stand whatever their
        // number: no vote.
        voting_ = voting_ && start_.Mark().byteOrderMarkSize == 0;
        if (IsUtf16()) {
            AddUtf16Bytes(bytes);
        } else if (start_.Mark().encoding == TextEncoding::Windows1252) {
            AddWindows1252(bytes);
        } else if constexpr (TakesBytes<Sink>) {
            ScanBytes(bytes);
        } else {
            AddCharacters(bytes);
        }
    }

    void Character(char32_t code) {
        ++utf16Characters_;
        sink_.Character(code);
    }

    // --- Eight-bit text, byte by byte for a sink of bytes -----------------

    // Every byte to the sink; the sequences of two and three bytes that are
    // valid whatever stands around them counted 64 bytes at a time, only the
    // other bytes from 0xC0 up looked at one by one, in order.
    void ScanBytes(std::string_view bytes) {
        const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const std::uint8_t* const end = begin + bytes.size();
        if (!carry_.empty()) {
            // The sequence the last piece cut off, finished with at most three
            // bytes of this one and the byte after it. Those bytes continue
            // it, so the scan below passes over them as leads.
            std::string joined = std::move(carry_);
            carry_.clear();
            joined.append(bytes.substr(0, 4));
            const auto* const from = reinterpret_cast<const std::uint8_t*>(joined.data());
            AtLeadByte(from, {from, from + joined.size(), carryBefore_, carryAt_});
        }
        const EncodingVote::Piece piece{begin, end, lastByte_, static_cast<std::uint64_t>(bytes_)};
        Read(bytes);
        const std::uint8_t* cursor = begin;
        std::uint64_t always = 0;
        std::uint64_t alwaysBytes = 0;
        for (; end - cursor >= kUtf8BlockSize; cursor += kUtf8BlockSize) {
            sink_.Bytes(std::string_view(reinterpret_cast<const char*>(cursor), kUtf8BlockSize));
            const Utf8BlockClasses classes = ClassifyUtf8Block(cursor);
            // A sequence that runs past the block is left to the whole way.
            const std::uint64_t twoBytes = classes.twoByteLeads & (classes.continuations >> 1);
            const std::uint64_t threeBytes = classes.threeByteLeads & (classes.continuations >> 1) &
                                             (classes.continuations >> 2);
            const auto two = static_cast<std::uint64_t>(std::popcount(twoBytes));
            const auto three = static_cast<std::uint64_t>(std::popcount(threeBytes));
            always += two + three;
            alwaysBytes += 2 * two + 3 * three;
            highBytes_ += std::popcount(classes.leads | classes.continuations);
            // A lead byte that no continuation byte follows within the block
            // starts no sequence: a stray, which needs no look.
            const std::uint64_t strays =
                classes.leads & ~(classes.continuations >> 1) & ~(std::uint64_t{1} << 63);
            for (std::uint64_t leads = classes.leads & ~twoBytes & ~threeBytes & ~strays;
                 leads != 0; leads &= leads - 1) {
                AtLeadByte(cursor + std::countr_zero(leads), piece);
            }
        }
        sequences_ += static_cast<std::int64_t>(always);
        sequenceBytes_ += static_cast<std::int64_t>(alwaysBytes);
        vote_.Sequences(always);
        sink_.Bytes(std::string_view(reinterpret_cast<const char*>(cursor),
                                     static_cast<std::size_t>(end - cursor)));
        for (; cursor != end; ++cursor) {
            highBytes_ += *cursor >= 0x80;
            if (*cursor >= 0xC0) {
                AtLeadByte(cursor, piece);
            }
        }
    }

    // A byte from 0xC0 up may start a sequence; no other byte can, and none
    // of these can be inside one. A byte that starts no valid sequence stays
    // a stray.
    void AtLeadByte(const std::uint8_t* at, const EncodingVote::Piece& piece) {
        const int length = Utf8SequenceLength(at, piece.end);
        if (length == kCutUtf8) {
            carry_.assign(reinterpret_cast<const char*>(at),
                          static_cast<std::size_t>(piece.end - at));
            carryBefore_ = piece.ByteBefore(at);
            carryAt_ = piece.start + static_cast<std::uint64_t>(at - piece.begin);
        } else if (length != kNotUtf8) {
            Sequence(at, length, piece);
        }
    }

    void Sequence(const std::uint8_t* at, int length, const EncodingVote::Piece& piece) {
        ++sequences_;
        sequenceBytes_ += length;
        if (!voting_ || !EncodingVote::MayBeByChance(*at, length)) {
            vote_.Sequences(1);
        } else {
            vote_.Sequence(DecodeUtf8Sequence(at, length), at, length, piece);
        }
    }

    // Bytes of the text from where it stands, in the order they are read:
    // the vote may await one of them.
    void Read(std::string_view bytes) {
        vote_.Read(bytes.data(), bytes.size(), static_cast<std::uint64_t>(bytes_));
        Advance(bytes);
    }
    void Advance(std::string_view bytes) {
        bytes_ += static_cast<std::int64_t>(bytes.size());
        if (!bytes.empty()) {
            lastByte_ = static_cast<std::uint8_t>(bytes.back());
        }
    }

    // --- Eight-bit text, character by character ---------------------------

    void AddCharacters(std::string_view bytes) {
        if constexpr (CountsAsciiInBulk<Sink>) {
            sink_.AsciiOf(bytes);  // once, whatever part a carry reads
        }
        if (!carry_.empty()) {
            // The sequence the last piece cut off, finished with at most three
            // bytes of this one; reading stops once it is past the carried
            // bytes.
            std::string joined = std::move(carry_);
            carry_.clear();
            const std::size_t carried = joined.size();
            joined.append(bytes.substr(0, 3));
            std::size_t at = 0;
            while (at < carried) {
                const std::size_t read =
                    ReadCharacters(std::string_view(joined).substr(at, 4), CutSequence::IsLeft);
                if (read == 0) {  // still cut: this piece was too short to finish it
                    carry_ = joined.substr(at);
                    return;
                }
                at += read;
            }
            bytes.remove_prefix(at - carried);
        }
        const std::size_t read = ReadCharacters(bytes, CutSequence::IsLeft);
        carry_.assign(bytes.substr(read));
    }

    // Reads what it can of bytes; gives how many it read.
    std::size_t ReadCharacters(std::string_view bytes, CutSequence cut) {
        const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const std::uint8_t* const end = begin + bytes.size();
        const EncodingVote::Piece piece{begin, end, lastByte_, static_cast<std::uint64_t>(bytes_)};
        // Before any sequence here may await a byte in its turn.
        vote_.Read(bytes.data(), bytes.size(), static_cast<std::uint64_t>(bytes_));
        const std::uint8_t* at = begin;
        const std::int64_t sequenceBytesBefore = sequenceBytes_;
        HighByteCounts* const votes = voting_ ? &HighBytesByValue() : nullptr;
        HighByteFinder highBytes;
        while (at != end) {
            const std::uint8_t* const run = at;
            at = highBytes.Next(at, end);
            if (at != run) {
                if constexpr (CountsAsciiInBulk<Sink>) {
                    sink_.AfterAscii(at[-1]);
                } else {
                    sink_.Ascii(std::string_view(reinterpret_cast<const char*>(run),
                                                 static_cast<std::size_t>(at - run)));
                }
            }
            if (at == end) {
                break;
            }
            if (end - at >= 2 && *at >= 0xC2 && *at < kFirstDoubtfulLead &&
                (at[1] & 0xC0) == 0x80) {
                // Accented Latin letters: valid whatever stands around them.
                sink_.Character(static_cast<char32_t>(((*at & 0x1F) << 6) | (at[1] & 0x3F)));
                ++sequences_;
                sequenceBytes_ += 2;
                vote_.Sequences(1);
                if (votes != nullptr) {
                    ++(*votes)[at[0] - 0x80];
                    ++(*votes)[at[1] - 0x80];
                }
                at += 2;
                continue;
            }
            const int length = Utf8SequenceLength(at, end);
            if (length == kCutUtf8 && cut == CutSequence::IsLeft) {
                break;
            }
            if (length <= 0) {
                sink_.Stray(*at);
                ++highBytes_;
                CountHighByte(*at++);
                continue;
            }
            sink_.Character(DecodeUtf8Sequence(at, length));
            Sequence(at, length, piece);
            for (int k = 0; k < length; ++k) {
                CountHighByte(*at++);
            }
        }
        highBytes_ += sequenceBytes_ - sequenceBytesBefore;
        const std::string_view consumed = bytes.substr(0, static_cast<std::size_t>(at - begin));
        Advance(consumed);
        return consumed.size();
    }

    // Strays counted one by one; the bytes of sequences once per read.
    void CountHighByte(std::uint8_t byte) {
        if (voting_) {
            ++HighBytesByValue()[byte - 0x80];
        }
    }

    HighByteCounts& HighBytesByValue() {
        if (!highByteCounts_) {
            highByteCounts_ = std::make_unique<HighByteCounts>();
        }
        return *highByteCounts_;
    }

    // Text known to be code page 1252: every byte from 0x80 up a stray.
    void AddWindows1252(std::string_view bytes) {
        const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const std::uint8_t* const end = begin + bytes.size();
        bytes_ += static_cast<std::int64_t>(bytes.size());
        if constexpr (TakesBytes<Sink>) {
            sink_.Bytes(bytes);
        } else {
            HighByteFinder highBytes;
            for (const std::uint8_t* at = begin; at != end;) {
                const std::uint8_t* const run = at;
                at = highBytes.Next(at, end);
                if (at != run) {
                    sink_.Ascii(std::string_view(reinterpret_cast<const char*>(run),
                                                 static_cast<std::size_t>(at - run)));
                }
                if (at != end) {
                    sink_.Stray(*at++);
                }
            }
        }
    }

    // --- UTF-16 -----------------------------------------------------------

    void AddUtf16Bytes(std::string_view bytes) {
        const bool bigEndian = start_.Mark().encoding == TextEncoding::Utf16BigEndian;
        const auto unitOf = [bigEndian](std::uint8_t first, std::uint8_t second) {
            return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
        };
        units_.clear();
        if (oddByte_ >= 0 && !bytes.empty()) {
            units_ += unitOf(static_cast<std::uint8_t>(oddByte_),
                             static_cast<std::uint8_t>(bytes.front()));
            oddByte_ = -1;
            bytes.remove_prefix(1);
        }
        const std::size_t whole = bytes.size() / 2;
        const std::size_t start = units_.size();
        units_.resize(start + whole);
        if (bigEndian == (std::endian::native == std::endian::big)) {
            // The machine's own order, as a text in memory is handed over.
            std::memcpy(units_.data() + start, bytes.data(), 2 * whole);
        } else {
            for (std::size_t k = 0; k < whole; ++k) {
                units_[start + k] = unitOf(static_cast<std::uint8_t>(bytes[2 * k]),
                                           static_cast<std::uint8_t>(bytes[2 * k + 1]));
            }
        }
        if (bytes.size() % 2 != 0) {
            oddByte_ = static_cast<std::uint8_t>(bytes.back());
        }
        AddUtf16(units_);
    }

    void AddUtf16(std::u16string_view units) {
        const char16_t* at = units.data();
        const char16_t* const end = at + units.size();
        if (highSurrogate_ != 0 && at != end) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (detail::IsLowSurrogate(*at)) {
                Character(detail::CodePointOfPair(high, *at++));
            } else {
                Character(high);  // a lone surrogate is a character of its own
            }
        }
        while (at != end) {
            const char16_t* const run = at;
            while (at != end && *at < 0x80) {
                ++at;
            }
            if (at != run) {
                const std::u16string_view ascii(run, static_cast<std::size_t>(at - run));
                utf16Characters_ += static_cast<std::int64_t>(ascii.size());
                sink_.Ascii(ascii);
            }
            if (at == end) {
                break;
            }
            const char16_t unit = *at++;
            if (!detail::IsHighSurrogate(unit)) {
                Character(unit);
            } else if (at == end) {
                highSurrogate_ = unit;  // its pair may follow in the next piece
            } else if (detail::IsLowSurrogate(*at)) {
                Character(detail::CodePointOfPair(unit, *at++));
            } else {
                Character(unit);
            }
        }
    }

    Sink& sink_;
    ByteOrderMarkReader start_;
    bool voting_ = true;
    EncodingVote vote_;
    // Eight-bit text: its bytes read so far, those from 0x80 up, and the
    // valid sequences of two to four bytes among them.
    std::int64_t bytes_ = 0;
    std::int64_t highBytes_ = 0;
    std::int64_t sequences_ = 0;
    std::int64_t sequenceBytes_ = 0;
    int lastByte_ = EncodingVote::kTextEdge;
    // Each byte value from 0x80 up, for a sink of characters should the vote
    // go to code page 1252; made once it may be needed.
    std::unique_ptr<HighByteCounts> highByteCounts_;
    // The start of a UTF-8 sequence that the last piece cut off, and for a
    // sink of bytes the byte in front of it and where it stands.
    std::string carry_;
    int carryBefore_ = EncodingVote::kTextEdge;
    std::uint64_t carryAt_ = 0;
    // UTF-16: the units of the piece at hand, a byte the piece before left
    // over (-1: none), a high surrogate waiting for its pair.
    std::u16string units_;
    int oddByte_ = -1;
    char16_t highSurrogate_ = 0;
    std::int64_t utf16Characters_ = 0;
};

}  // namespace tallywick
