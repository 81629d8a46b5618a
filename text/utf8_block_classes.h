#pragma once

// Which bytes of a block of 64 play which part in UTF-8, one bit per byte
// (bit k for byte k), so that the sequences nothing can make doubtful are
// counted without a branch each: a lead byte from C2 to CF, or one of E1 to
// EF but ED, followed by continuation bytes, is always a valid sequence.

#include <bit>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace tallywick {

// Two-byte sequences from this lead byte up may have formed by chance in
// code page 1252 text, which the vote weighs one by one (encoding_vote.h):
// the block counts only those below it.
inline constexpr std::uint8_t kFirstDoubtfulLead = 0xD0;

struct Utf8BlockClasses {
    std::uint64_t continuations = 0;   // 80 to BF
    std::uint64_t leads = 0;           // C0 to FF
    std::uint64_t twoByteLeads = 0;    // C2 to CF, below kFirstDoubtfulLead
    std::uint64_t threeByteLeads = 0;  // E1 to EF but ED
};

inline constexpr int kUtf8BlockSize = 64;

// One byte at a time: what every machine can do.
inline Utf8BlockClasses ClassifyUtf8BlockPortably(const std::uint8_t* block) {
    Utf8BlockClasses classes;
    for (int k = 0; k < kUtf8BlockSize; ++k) {
        const std::uint8_t byte = block[k];
        const std::uint64_t bit = std::uint64_t{1} << k;
        classes.continuations |= byte >= 0x80 && byte < 0xC0 ? bit : 0;
        classes.leads |= byte >= 0xC0 ? bit : 0;
        classes.twoByteLeads |= byte >= 0xC2 && byte < kFirstDoubtfulLead ? bit : 0;
        classes.threeByteLeads |= byte >= 0xE1 && byte < 0xF0 && byte != 0xED ? bit : 0;
    }
    return classes;
}

#if defined(__SSE2__) || defined(_M_X64)

// Sixteen bytes at a time. Compared as signed bytes, 80 to FF are -128 to -1.
inline Utf8BlockClasses ClassifyUtf8Block(const std::uint8_t* block) {
    const auto between = [](__m128i bytes, int low, int high) {  // low < byte < high
        return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(low))),
                             _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(high))));
    };
    const auto bits = [](__m128i mask) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(mask)));
    };
    Utf8BlockClasses classes;
    for (int part = 0; part < kUtf8BlockSize / 16; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const int shift = 16 * part;
        const std::uint64_t high = bits(bytes);
        const std::uint64_t continuations = bits(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64)));
        classes.continuations |= continuations << shift;
        classes.leads |= (high & ~continuations) << shift;
        classes.twoByteLeads |= bits(between(bytes, -63, kFirstDoubtfulLead - 256)) << shift;
        const __m128i notEd =
            _mm_andnot_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(-19)), between(bytes, -32, -16));
        classes.threeByteLeads |= bits(notEd) << shift;
    }
    return classes;
}

// The bytes from 0x80 up alone.
inline std::uint64_t HighBytesOfBlock(const std::uint8_t* block) {
    std::uint64_t high = 0;
    for (int part = 0; part < kUtf8BlockSize / 16; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        high |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)))
                << (16 * part);
    }
    return high;
}

#else

inline Utf8BlockClasses ClassifyUtf8Block(const std::uint8_t* block) {
    return ClassifyUtf8BlockPortably(block);
}

inline std::uint64_t HighBytesOfBlock(const std::uint8_t* block) {
    std::uint64_t high = 0;
    for (int k = 0; k < kUtf8BlockSize; ++k) {
        high |= block[k] >= 0x80 ? std::uint64_t{1} << k : 0;
    }
    return high;
}

#endif

// Finds the bytes from 0x80 up of eight-bit text in order, each block of 64
// looked at once: between two of them a short run of ASCII costs no search
// of its own.
class HighByteFinder {
public:
    // The first byte from 0x80 up from `at` on, else `end`; `at` never goes
    // back.
    const std::uint8_t* Next(const std::uint8_t* at, const std::uint8_t* end) {
        while (true) {
            if (at >= blockEnd_) {
                if (end - at < kUtf8BlockSize) {
                    while (at != end && *at < 0x80) {
                        ++at;
                    }
                    return at;
                }
                block_ = at;
                blockEnd_ = at + kUtf8BlockSize;
                high_ = HighBytesOfBlock(at);
            }
            const std::uint64_t ahead = high_ & (~std::uint64_t{0} << (at - block_));
            if (ahead != 0) {
                return block_ + std::countr_zero(ahead);
            }
            at = blockEnd_;
        }
    }

private:
    const std::uint8_t* block_ = nullptr;
    const std::uint8_t* blockEnd_ = nullptr;
    std::uint64_t high_ = 0;
};

}  // namespace tallywick
