#pragma once

// How often each code point occurs in a text once it is in Normalization
// Form C, so that "e" with a combining acute counts as the one letter é a
// reader sees. The text is fed a code point at a time, in pieces of any
// size; memory stays flat whatever its length.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "counting/spread_tally.h"

namespace tallywick {

// A value for every code point, U+0000 to U+10FFFF, kept in pages of 256
// code points made on first use: a text of a few scripts needs a few pages.
template <typename Value>
class CodePointTable {
public:
    CodePointTable() : pages_(kPages) {}

    Value& operator[](char32_t code) {
        std::unique_ptr<Page>& page = pages_[code >> kPageBits];
        if (!page) {
            page = std::make_unique<Page>();
        }
        return (*page)[code & kInPage];
    }

    // Calls visit(code, value) for every value that is not zero, in code
    // point order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t at = 0; at < pages_.size(); ++at) {
            if (!pages_[at]) {
                continue;
            }
            for (std::size_t k = 0; k < kPageSize; ++k) {
                if ((*pages_[at])[k] != Value{}) {
                    visit(static_cast<char32_t>((at << kPageBits) | k), (*pages_[at])[k]);
                }
            }
        }
    }

private:
    static constexpr int kPageBits = 8;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;
    static constexpr char32_t kInPage = kPageSize - 1;
    static constexpr std::size_t kPages = 0x110000 >> kPageBits;
    using Page = std::array<Value, kPageSize>;
    std::vector<std::unique_ptr<Page>> pages_;
};

// The counts of the normalised text's code points.
class CodePointCounts {
public:
    void Add(char32_t code, std::int64_t count) { counts_[code] += count; }
    void Add(const CodePointCounts& other) {
        other.ForEach([this](char32_t code, std::int64_t count) { Add(code, count); });
    }

    // Calls visit(code, count) for every code point that occurs, in code
    // point order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        counts_.ForEach(visit);
    }

private:
    CodePointTable<std::int64_t> counts_;
};

class CodePointTally {
public:
    // The next code point of the text.
    void Add(char32_t code) {
        if (pending_.empty()) {
            if (code < 0x80) {  // nearly every character of most texts
                ++asciiFed_[0][code];
                lastBoundary_ = code;
                return;
            }
            if (code < kNear && nearBoundary_[code] == kBoundary) {
                ++nearFed_[code];
                ++otherFed_;
                lastBoundary_ = code;
                return;
            }
        }
        AddSlowly(code);
    }

    // A run of ASCII characters, at less cost than one at a time.
    void AddAscii(std::string_view run) {
        if (run.empty()) {
            return;
        }
        if (!pending_.empty()) {
            AddSlowly(static_cast<std::uint8_t>(run.front()));
            run.remove_prefix(1);
        }
        // Neighbours of a long run go to different tallies, so that a run of
        // one value does not wait on its own count.
        std::size_t at = 0;
        for (; run.size() >= kLongRun && at + kTallies <= run.size(); at += kTallies) {
            for (std::size_t k = 0; k < kTallies; ++k) {
                ++asciiFed_[k][static_cast<std::uint8_t>(run[at + k])];
            }
        }
        for (; at < run.size(); ++at) {
            ++asciiFed_[0][static_cast<std::uint8_t>(run[at])];
        }
        if (!run.empty()) {
            lastBoundary_ = static_cast<std::uint8_t>(run.back());
        }
    }

    // The ASCII characters among bytes of eight-bit text, counted at once,
    // out of order: each run of them is then told in its place by
    // AfterAscii. Bytes from 0x80 up are passed over.
    void AddAsciiOf(std::string_view bytes) { bytesFed_.Add(bytes); }
    // A run of ASCII characters counted by AddAsciiOf has ended here, with
    // this one.
    void AfterAscii(std::uint8_t last) {
        if (!pending_.empty()) {
            Normalise();
        }
        lastBoundary_ = last;
    }

    // Every ASCII character as fed, before any combined with a mark.
    std::array<std::int64_t, 0x80> AsciiFed() const;
    // The characters fed so far, before normalisation.
    std::int64_t CharactersFed() const;

    // The counts of all the text fed so far; call once, at its end.
    CodePointCounts Finish();

private:
    void AddSlowly(char32_t code);
    bool IsBoundary(char32_t code);
    // Counts pending_ in its normal form and empties it.
    void Normalise();

    static constexpr char32_t kNone = 0xFFFFFFFF;
    // A run of combining marks longer than this is normalised in parts, as
    // Unicode's stream-safe text format allows, so that memory stays flat
    // for any input.
    static constexpr std::size_t kLongestRun = 4096;

    // ASCII characters as they come: the counts are these and counts_,
    // which takes back those that combined with a mark.
    static constexpr std::size_t kTallies = 4;
    static constexpr std::size_t kLongRun = 16;
    std::array<std::array<std::int64_t, 0x80>, kTallies> asciiFed_{};
    // Every byte given to AddAsciiOf: a table of 256 needs no test.
    SpreadTally bytesFed_;
    std::int64_t otherFed_ = 0;
    CodePointCounts counts_;
    // Each character is counted as it comes, unless it may combine with the
    // ones before it: then the run from the last character that cannot
    // (taken back from the counts) waits here until the next such one.
    std::u32string pending_;
    char32_t lastBoundary_ = kNone;
    // What IsNormalizationBoundary said of each character seen so far: 0
    // not yet asked, 1 yes, 2 no.
    static constexpr std::uint8_t kBoundary = 1;
    CodePointTable<std::uint8_t> boundaryKnown_;
    // The letters of two UTF-8 bytes (accented Latin, Greek, Cyrillic,
    // Hebrew, Arabic) counted where they stand, without a look-up in pages:
    // what was said of each, and those counted so.
    static constexpr char32_t kNear = 0x800;
    std::array<std::uint8_t, kNear> nearBoundary_{};
    std::array<std::int64_t, kNear> nearFed_{};
    std::u32string normalised_;
    static constexpr std::size_t kMostPairsKept = 4096;
    std::unordered_map<std::uint64_t, std::u32string> normalisedPairs_;
};

// The normalised counts of a whole UTF-16 text; a lone surrogate counts as
// a character of its own.
CodePointCounts TallyCodePoints(std::u16string_view text);

}  // namespace tallywick
