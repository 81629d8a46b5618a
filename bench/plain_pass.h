#pragma once

// The yardstick of the window's analysis: one load and one add a character,
// kept from vector code so that it stays one pass of the simplest kind
// whatever the compiler.

#include <cstdint>
#include <string_view>

namespace tallywick::bench {

#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
inline std::uint64_t
PlainPass(std::u16string_view text) {
    std::uint64_t sum = 0;
#if defined(__clang__)
#pragma clang loop vectorize(disable) interleave(disable)
#endif
    for (char16_t unit : text) {
        sum += unit;
    }
    return sum;
}

}  // namespace tallywick::bench
