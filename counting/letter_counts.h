#pragma once

#include <array>
#include <cstdint>

namespace tallywick {

// A fixed array whose first element is number 1, so that code can speak of
// "count 1 is A" and "row 27 is misc" exactly as users see them.
template <typename T, int Size>
class OneBasedArray {
public:
    constexpr T& operator[](int index) { return items_[static_cast<std::size_t>(index - 1)]; }
    constexpr const T& operator[](int index) const {
        return items_[static_cast<std::size_t>(index - 1)];
    }

private:
    std::array<T, Size> items_{};
};

inline constexpr int kLetterCount = 26;
inline constexpr int kMiscIndex = 27;

// The capital letter of index 1..26: 1 is A; and the small one, a.
constexpr char LetterOfIndex(int index) { return static_cast<char>('A' + index - 1); }
constexpr char SmallLetterOfIndex(int index) { return static_cast<char>('a' + index - 1); }

// Counts 1..26 are the letters A/a..Z/z, count 27 every other character.
using LetterCounts = OneBasedArray<std::int32_t, kMiscIndex>;

// The same counts for a corpus of any size, such as the command line counts.
using LetterCounts64 = OneBasedArray<std::int64_t, kMiscIndex>;

constexpr LetterCounts64 Widened(const LetterCounts& counts) {
    LetterCounts64 wide;
    for (int index = 1; index <= kMiscIndex; ++index) {
        wide[index] = counts[index];
    }
    return wide;
}

}  // namespace tallywick
