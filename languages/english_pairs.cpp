#include "languages/english_pairs.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace tallywick {

namespace {

#include "languages/english_pairs_table.inc"

// ln(P(ab) / (P(a) P(b))) for each pair, with half a pair added to each
// count, so that a pair the table lacks is rare rather than impossible.
std::array<double, kPairCount> PairGains() {
    std::array<double, kLetterCount> firsts{};
    std::array<double, kLetterCount> seconds{};
    double total = 0;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const double count = static_cast<double>(kEnglishPairCounts[pair]) + 0.5;
        firsts[static_cast<std::size_t>(pair / kLetterCount)] += count;
        seconds[static_cast<std::size_t>(pair % kLetterCount)] += count;
        total += count;
    }
    std::array<double, kPairCount> gains{};
    for (int pair = 0; pair < kPairCount; ++pair) {
        const double count = static_cast<double>(kEnglishPairCounts[pair]) + 0.5;
        gains[static_cast<std::size_t>(pair)] =
            std::log(count * total /
                     (firsts[static_cast<std::size_t>(pair / kLetterCount)] *
                      seconds[static_cast<std::size_t>(pair % kLetterCount)]));
    }
    return gains;
}

const std::array<double, kPairCount>& Gains() {
    static const std::array<double, kPairCount> gains = PairGains();
    return gains;
}

}  // namespace

double EnglishPairLogRatio(int first, int second) {
    return Gains()[static_cast<std::size_t>(first * kLetterCount + second)];
}

double EnglishPairGain(const PairCounts& pairs, int shift) {
    const std::array<double, kPairCount>& gains = Gains();
    double sum = 0;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const std::int64_t count = pairs[static_cast<std::size_t>(pair)];
        if (count != 0) {
            const int first = (pair / kLetterCount + kLetterCount - shift) % kLetterCount;
            const int second = (pair % kLetterCount + kLetterCount - shift) % kLetterCount;
            sum += static_cast<double>(count) *
                   gains[static_cast<std::size_t>(first * kLetterCount + second)];
        }
    }
    return sum;
}

}  // namespace tallywick
