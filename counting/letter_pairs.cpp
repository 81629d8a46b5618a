/*
 * Counts pairs of letters A-Z, in either case, from bytes or from decoded characters. PairTally
 * keeps the last letter across calls, so a pair that spans two pieces still counts. Each cell is
 * the previous letter shifted by kRowShift, ORed with the current one, and 0 stands for any
 * non-letter. Counts then sums the tallies into letter pairs only. CountPairsAndTriples counts
 * pairs and triples of neighbouring letters in UTF-16 text.
 */
#include "counting/letter_pairs.h"

#include "counting/letter_tally.h"

namespace tallywick {

namespace {

// The letter 1..26 of each byte value, 0 for every other byte.
constexpr std::array<std::uint8_t, 256> kLetterOfByte = [] {
    std::array<std::uint8_t, 256> letters{};
    for (int index = 1; index <= kLetterCount; ++index) {
        letters[static_cast<std::uint8_t>(LetterOfIndex(index))] = static_cast<std::uint8_t>(index);
        letters[static_cast<std::uint8_t>(SmallLetterOfIndex(index))] =
            static_cast<std::uint8_t>(index);
    }
    return letters;
}();

int LetterOf(char32_t code) {
    const int index = LetterIndex(code);
    // Misc becomes 0, so every non-letter falls in row or column 0, which Counts leaves out.
    return index == kMiscIndex ? 0 : index;
}

}  // namespace

std::string PairName(int index) {
    // A pair index is (first - 1) * 26 + (second - 1): index 27 gives 27 / 26 + 1 = 2 and 27 % 26
    // + 1 = 2, so "BB".
    return {LetterOfIndex(index / kLetterCount + 1), LetterOfIndex(index % kLetterCount + 1)};
}

std::string TripleName(int index) {
    // The first letter comes from index / kPairCount, and PairName names the remainder.
    return LetterOfIndex(index / kPairCount + 1) + PairName(index % kPairCount);
}

void PairTally::AddBytes(std::string_view bytes) {
    std::size_t previous = static_cast<std::size_t>(previous_);
    // Only the counter is spread over tallies; previous still links each byte to the one before
    // it.
    const auto count = [this, &previous](std::size_t tally, char byte) {
        const std::size_t letter = kLetterOfByte[static_cast<std::uint8_t>(byte)];
        ++counts_[tally][(previous << kRowShift) | letter];
        previous = letter;
    };
    // Neighbouring pairs go to different tallies, so that a run of one pair
    // (spaces, say) does not wait on its own count.
    static_assert(kTallies == 4);
    std::size_t at = 0;
    for (; at + kTallies <= bytes.size(); at += kTallies) {
        count(0, bytes[at]);
        count(1, bytes[at + 1]);
        count(2, bytes[at + 2]);
        count(3, bytes[at + 3]);
    }
    // Up to three bytes left over after the groups of four go to tally 0.
    for (; at < bytes.size(); ++at) {
        count(0, bytes[at]);
    }
    previous_ = static_cast<int>(previous);
}

void PairTally::Add(char32_t code) {
    const int letter = LetterOf(code);
    // Decoded characters always go to tally 0, and Counts sums every tally, so both paths give the
    // same figures.
    ++counts_[0][static_cast<std::size_t>((previous_ << kRowShift) | letter)];
    previous_ = letter;
}

PairCounts PairTally::Counts() const {
    PairCounts pairs{};
    for (int first = 1; first <= kLetterCount; ++first) {
        for (int second = 1; second <= kLetterCount; ++second) {
            std::int64_t& pair =
                pairs[static_cast<std::size_t>((first - 1) * kLetterCount + second - 1)];
            for (const auto& tally : counts_) {
                pair += tally[static_cast<std::size_t>((first << kRowShift) | second)];
            }
        }
    }
    return pairs;
}

PairsAndTriples CountPairsAndTriples(std::u16string_view text) {
    PairsAndTriples counted;
    int beforeLast = 0;
    int last = 0;
    for (const char16_t unit : text) {
        const int letter = LetterOf(unit);
        if (letter != 0 && last != 0) {
            ++counted.pairs[static_cast<std::size_t>((last - 1) * kLetterCount + letter - 1)];
            if (beforeLast != 0) {
                ++counted.triples[static_cast<std::size_t>(
                    ((beforeLast - 1) * kLetterCount + last - 1) * kLetterCount + letter - 1)];
            }
        }
        // A non-letter clears both, so a triple needs three letters in a row: in "abc", at c
        // beforeLast is a and last is b, and abc is counted.
        beforeLast = letter != 0 ? last : 0;
        last = letter;
    }
    return counted;
}

}  // namespace tallywick
