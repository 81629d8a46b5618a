#pragma once

// The tallies that a decoder (text_decoder.h) feeds: the letters A-Z, the
// letters of every alphabet, and the pairs of letters A-Z. Each may count a
// part of a text, the parts merged in any order into the tally of the last.

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "counting/code_point_tally.h"
#include "counting/letter_counts.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"
#include "counting/spread_tally.h"
#include "text/text_decoder.h"

namespace tallywick {

// Only ASCII characters can be letters A-Z: it is enough to tally every byte
// value of eight-bit text, or the ASCII units of UTF-16, and to be told the
// characters at the end.
class LetterSink {
public:
    static constexpr bool kTakesBytes = true;

    void Bytes(std::string_view bytes) { bytes_.Add(bytes); }
    void Ascii(std::u16string_view run) { bytes_.Add(run); }
    void Character(char32_t) {}

    void Merge(const LetterSink& other);
    // Adds the counts of the text, of `characters` characters in all.
    void AddCountsTo(LetterCounts64& counts, std::int64_t characters) const;

private:
    SpreadTally bytes_;
};

// Every character in Normalization Form C (code_point_tally.h).
class AlphabetSink {
public:
    // Its ASCII characters of eight-bit text counted a piece at a time, each
    // run only told where it ends (text_decoder.h).
    static constexpr bool kCountsAsciiInBulk = true;
    void AsciiOf(std::string_view bytes) { codePoints_.AddAsciiOf(bytes); }
    void AfterAscii(std::uint8_t last) { codePoints_.AfterAscii(last); }

    void Ascii(std::string_view run) { codePoints_.AddAscii(run); }
    void Ascii(std::u16string_view run) {
        for (const char16_t unit : run) {
            codePoints_.Add(unit);
        }
    }
    void Character(char32_t code) { codePoints_.Add(code); }
    void Stray(std::uint8_t byte) { codePoints_.Add(Windows1252Character(byte)); }
    // The text was code page 1252 throughout, with these bytes from 0x80 up.
    void AsWindows1252(const HighByteCounts& highBytes) {
        windows1252_ = true;
        highBytes_ = highBytes;
    }

    // Takes in the tally of a part that ended with a line feed, where no
    // character combines with the next.
    void Merge(AlphabetSink& other);
    // The counts of the whole text. Call once, at its end.
    CodePointCounts Finish();

private:
    CodePointTally codePoints_;
    // What the parts taken in gave: their normalised counts, and their ASCII
    // characters as fed, for code page 1252.
    CodePointCounts merged_;
    std::array<std::int64_t, 0x80> mergedAscii_{};
    bool windows1252_ = false;
    HighByteCounts highBytes_{};
};

// Pairs of letters A-Z, and the first letters A-Z of the part in their
// order (letter_sequence.h). It takes bytes or characters, alongside either
// tally of letters.
class PairSink {
public:
    static constexpr bool kTakesBytes = true;

    void Bytes(std::string_view bytes) {
        pairs_.AddBytes(bytes);
        if (!sequence_.Full()) {
            sequence_.AddBytes(bytes);
        }
    }
    void Ascii(std::string_view run) { Bytes(run); }
    void Ascii(std::u16string_view run) {
        for (const char16_t unit : run) {
            Character(unit);
        }
    }
    void Character(char32_t code) {
        pairs_.Add(code);
        sequence_.Add(code);
    }
    void Stray(std::uint8_t byte) { pairs_.Add(Windows1252Character(byte)); }
    // No byte from 0x80 up is a letter A-Z, whatever its encoding.
    void AsWindows1252(const HighByteCounts&) {}

    // Where the part stands in the text, so that the parts' letters are put
    // back in order.
    void SetPlace(std::pair<std::size_t, unsigned> place) { place_ = place; }

    void Merge(PairSink& other);
    PairCounts Counts() const;
    // The letters of this part and of every part merged into it.
    std::vector<SequencePiece> TakeSequence();

private:
    PairTally pairs_;
    PairCounts merged_{};
    SequenceTally sequence_;
    std::pair<std::size_t, unsigned> place_{};
    std::vector<SequencePiece> mergedSequence_;
};

// Several tallies fed by one decoder, the first of which decides whether it
// is fed bytes or characters.
template <typename First, typename... Rest>
class SinkSet {
public:
    static constexpr bool kTakesBytes = TakesBytes<First>;
    static constexpr bool kCountsAsciiInBulk = sizeof...(Rest) == 0 && CountsAsciiInBulk<First>;

    void AsciiOf(std::string_view bytes) { std::get<0>(sinks_).AsciiOf(bytes); }
    void AfterAscii(std::uint8_t last) { std::get<0>(sinks_).AfterAscii(last); }

    void Bytes(std::string_view bytes) {
        std::apply([&](auto&... sink) { (sink.Bytes(bytes), ...); }, sinks_);
    }
    template <typename Run>
    void Ascii(Run run) {
        std::apply([&](auto&... sink) { (sink.Ascii(run), ...); }, sinks_);
    }
    void Character(char32_t code) {
        std::apply([&](auto&... sink) { (sink.Character(code), ...); }, sinks_);
    }
    void Stray(std::uint8_t byte) {
        std::apply([&](auto&... sink) { (sink.Stray(byte), ...); }, sinks_);
    }
    void AsWindows1252(const HighByteCounts& highBytes) {
        std::apply([&](auto&... sink) { (sink.AsWindows1252(highBytes), ...); }, sinks_);
    }
    void Merge(SinkSet& other) { MergeEach(other, std::index_sequence_for<First, Rest...>()); }

    template <typename Sink>
    static constexpr bool kHas = (std::is_same_v<Sink, First> || ... || std::is_same_v<Sink, Rest>);

    template <typename Sink>
    Sink& Get() {
        return std::get<Sink>(sinks_);
    }

private:
    template <std::size_t... K>
    void MergeEach(SinkSet& other, std::index_sequence<K...>) {
        (std::get<K>(sinks_).Merge(std::get<K>(other.sinks_)), ...);
    }

    std::tuple<First, Rest...> sinks_;
};

// A text, or a part of one, decoded once into its tallies.
template <typename... Sinks>
class TextTally {
public:
    TextTally() = default;
    TextTally(const TextTally&) = delete;
    TextTally& operator=(const TextTally&) = delete;

    void Add(std::string_view bytes) { decoder_.Add(bytes); }
    void ContinueAfterALineFeed(const DetectedEncoding& mark) {
        decoder_.ContinueAfterALineFeed(mark);
    }
    // Takes in the tally of another part of the same text, in any order:
    // every part but the text's last ends with a line feed, and every part
    // but its first is begun with ContinueAfterALineFeed. The tally of the
    // last part, which knows how the text ends, is the one to finish.
    void Merge(TextTally& other) {
        decoder_.Merge(other.decoder_);
        sinks_.Merge(other.sinks_);
    }
    // Ends the text; call once, then read the tallies.
    DecodedText Finish() { return decoder_.Finish(); }

    template <typename Sink>
    static constexpr bool kHas = SinkSet<Sinks...>::template kHas<Sink>;

    template <typename Sink>
    Sink& Get() {
        return sinks_.template Get<Sink>();
    }

private:
    SinkSet<Sinks...> sinks_;
    TextDecoder<SinkSet<Sinks...>> decoder_{sinks_};
};

}  // namespace tallywick
