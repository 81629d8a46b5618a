#include "text/utf8_block_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tallywick {
namespace {

// Every byte value at every place of a block: the fast classes equal the
// byte-by-byte ones.
TEST(Utf8BlockClasses, EqualTheBytewiseOnesForEveryByteAtEveryPlace) {
    for (int first = 0; first < 256; ++first) {
        std::array<std::uint8_t, kUtf8BlockSize> block{};
        for (int k = 0; k < kUtf8BlockSize; ++k) {
            block[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(first + 37 * k);
        }
        const Utf8BlockClasses fast = ClassifyUtf8Block(block.data());
        const Utf8BlockClasses bytewise = ClassifyUtf8BlockPortably(block.data());
        EXPECT_EQ(fast.continuations, bytewise.continuations) << first;
        EXPECT_EQ(fast.leads, bytewise.leads) << first;
        EXPECT_EQ(fast.twoByteLeads, bytewise.twoByteLeads) << first;
        EXPECT_EQ(fast.threeByteLeads, bytewise.threeByteLeads) << first;
        std::uint64_t high = 0;
        for (int k = 0; k < kUtf8BlockSize; ++k) {
            high |= block[static_cast<std::size_t>(k)] >= 0x80 ? std::uint64_t{1} << k : 0;
        }
        EXPECT_EQ(HighBytesOfBlock(block.data()), high) << first;
    }
}

// The finder meets each byte from 0x80 up in order, whether the reader steps
// past it by one byte or by a sequence that runs into the next block, and
// in the short tail of the text as well.
TEST(HighByteFinder, FindsEachHighByteAsAPlainSearchWould) {
    std::vector<std::uint8_t> text(3 * kUtf8BlockSize + 20, 'a');
    for (const std::size_t at : {0u, 5u, 62u, 63u, 64u, 130u, 191u, 192u, 200u, 211u}) {
        text[at] = 0xC3;
    }
    const std::uint8_t* const end = text.data() + text.size();
    for (const std::ptrdiff_t step : {1, 2, 4}) {
        HighByteFinder finder;
        const std::uint8_t* at = text.data();
        const std::uint8_t* plain = text.data();
        while (true) {
            while (plain != end && *plain < 0x80) {
                ++plain;
            }
            at = finder.Next(at, end);
            ASSERT_EQ(at - text.data(), plain - text.data()) << step;
            if (at == end) {
                break;
            }
            at = std::min(at + step, end);
            plain = at;
        }
    }
}

TEST(Utf8BlockClasses, MarkTheBoundariesOfEachClass) {
    std::array<std::uint8_t, kUtf8BlockSize> block{};
    const std::uint8_t bytes[] = {0x7F, 0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xCF, 0xD0,
                                  0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xFF};
    for (std::size_t k = 0; k < std::size(bytes); ++k) {
        block[k] = bytes[k];
    }
    const Utf8BlockClasses classes = ClassifyUtf8BlockPortably(block.data());
    EXPECT_EQ(classes.continuations, 0b0000'0000'0000'0110u);
    EXPECT_EQ(classes.leads, 0b1111'1111'1111'1000u);
    EXPECT_EQ(classes.twoByteLeads, 0b0000'0000'0110'0000u);
    EXPECT_EQ(classes.threeByteLeads, 0b0011'0110'0000'0000u);
}

}  // namespace
}  // namespace tallywick
