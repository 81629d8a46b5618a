#pragma once

// The vote that decides whether eight-bit text without a byte-order mark is
// UTF-8 or code page 1252: stray bytes (outside any valid UTF-8 sequence)
// vote for code page 1252, valid sequences of two to four bytes for UTF-8.
//
// Code page 1252 text forms a valid sequence by chance where a capital
// accented letter or ß is followed by punctuation: „Spaß“ holds DF 93, which
// is U+07D3, an NKo letter. Such a chance sequence reads as one letter of
// another script standing alone among ASCII and touching a Latin letter;
// real UTF-8 text writes its Cyrillic to NKo letters (U+0400 to U+07FF, the
// scripts that capital accented letters and ß lead into) in words of their
// own script, and where one stands alone, as the Russian words "и" or "в", it
// is set off by spaces. So a two-byte sequence of that range with an ASCII
// byte (or the text's edge) on both sides and an ASCII letter on one of them
// votes for code page 1252. Greek is left out, since α, μ and Δ stand alone
// in Latin text as symbols; so are accented Latin letters, combining marks and
// punctuation, which stand alone in any text. A text that is valid UTF-8
// throughout stays UTF-8: the vote needs a stray byte.

#include <cstdint>

#include "text/text_decoding.h"
#include "text/utf8_block_classes.h"

namespace tallywick {

class EncodingVote {
public:
    // A neighbour that is no byte: the start or the end of the text.
    static constexpr int kTextEdge = -1;

    // Whether a valid sequence with this lead byte and length may have
    // formed by chance: else Sequences() is all it needs to be told.
    static bool MayBeByChance(std::uint8_t lead, int length) {
        return length == 2 && lead >= kFirstDoubtfulLead;
    }
    // Valid sequences that cannot have formed by chance.
    void Sequences(std::uint64_t count) { sequences_ += count; }

    // Bytes of the text as they are read: where they begin and end in
    // memory, the byte in front of them (kTextEdge at the text's start), and
    // where in the text they begin.
    struct Piece {
        const std::uint8_t* begin;
        const std::uint8_t* end;
        int before;
        std::uint64_t start;

        int ByteBefore(const std::uint8_t* at) const { return at == begin ? before : at[-1]; }
    };

    // A valid sequence of `length` bytes, two to four, for `code` at `at` in
    // the piece: the byte after it is read there, or awaited from Read or
    // End where the piece ends first.
    void Sequence(char32_t code, const std::uint8_t* at, int length, const Piece& piece) {
        const int before = piece.ByteBefore(at);
        if (!IsChanceCandidate(code, before)) {
            ++sequences_;
        } else if (piece.end - at > length) {
            Weigh(before, at[length]);
        } else {
            awaiting_ = true;
            awaitedAt_ = piece.start + static_cast<std::uint64_t>(piece.end - piece.begin);
            awaitedBefore_ = before;
        }
    }

    // Bytes of the text that start at `start`, in the order they are read.
    void Read(const char* bytes, std::uint64_t size, std::uint64_t start) {
        if (awaiting_ && awaitedAt_ >= start && awaitedAt_ - start < size) {
            awaiting_ = false;
            Weigh(awaitedBefore_, static_cast<std::uint8_t>(bytes[awaitedAt_ - start]));
        }
    }

    // Takes in the vote of another part of the text, the two parted at a
    // line feed, so that neither waits for the other's bytes.
    void Merge(const EncodingVote& other) {
        sequences_ += other.sequences_;
        chanceSequences_ += other.chanceSequences_;
    }

    // The text has ended with `strayBytes` stray bytes in all.
    TextEncoding End(std::uint64_t strayBytes) {
        if (awaiting_) {
            awaiting_ = false;
            Weigh(awaitedBefore_, kTextEdge);
        }
        return strayBytes > 0 && strayBytes + chanceSequences_ > sequences_
                   ? TextEncoding::Windows1252
                   : TextEncoding::Utf8;
    }

private:
    static bool IsAscii(int byte) { return byte < 0x80; }  // kTextEdge too
    static bool IsAsciiLetter(int byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    }
    static bool IsChanceCandidate(char32_t code, int before) {
        return code >= 0x0400 && code <= 0x07FF && IsAscii(before);
    }
    void Weigh(int before, int after) {
        if (IsAscii(after) && (IsAsciiLetter(before) || IsAsciiLetter(after))) {
            ++chanceSequences_;
        } else {
            ++sequences_;
        }
    }

    std::uint64_t sequences_ = 0;
    std::uint64_t chanceSequences_ = 0;
    bool awaiting_ = false;
    std::uint64_t awaitedAt_ = 0;
    int awaitedBefore_ = kTextEdge;
};

}  // namespace tallywick
