#pragma once

// How often each byte value occurs, counted in four tallies by position, so
// that a run of one value does not wait on its own count: the count of a
// value is the sum of the four.

#include <array>
#include <cstdint>
#include <string_view>

namespace tallywick {

class SpreadTally {
public:
    // Bytes, or UTF-16 units below 0x100.
    template <typename Char>
    void Add(std::basic_string_view<Char> codes) {
        std::size_t at = 0;
        for (; at + kTallies <= codes.size(); at += kTallies) {
            for (std::size_t k = 0; k < kTallies; ++k) {
                ++tallies_[k][static_cast<std::uint8_t>(codes[at + k])];
            }
        }
        for (; at < codes.size(); ++at) {
            ++tallies_[0][static_cast<std::uint8_t>(codes[at])];
        }
    }

    std::int64_t Of(std::uint8_t value) const {
        std::int64_t count = 0;
        for (const auto& tally : tallies_) {
            count += tally[value];
        }
        return count;
    }

    void Merge(const SpreadTally& other) {
        for (std::size_t tally = 0; tally < kTallies; ++tally) {
            for (std::size_t value = 0; value < tallies_[tally].size(); ++value) {
                tallies_[tally][value] += other.tallies_[tally][value];
            }
        }
    }

private:
    static constexpr std::size_t kTallies = 4;
    std::array<std::array<std::int64_t, 256>, kTallies> tallies_{};
};

}  // namespace tallywick
