/*
 * Produces the same text on every call: a linear congruential generator with a fixed seed picks
 * words from a fixed list and joins them with a space or, about one time in eleven, CR LF. The
 * result is cut to exactly the requested number of UTF-16 units, so a shorter request gives a
 * prefix of a longer one.
 */
#pragma once

// Deterministic mixed text for the benchmarks: prose with digits, punctuation,
// line breaks and some accented letters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallywick::bench {

inline std::u16string GeneratedText(std::size_t characters) {
    static constexpr std::u16string_view kWords[] = {u"the",
                                                     u"Quick",
                                                     u"brown",
                                                     u"fox",
                                                     u"jumps",
                                                     u"over",
                                                     u"lazy",
                                                     u"dog",
                                                     u"caf\u00e9",
                                                     u"na\u00efve",
                                                     u"\u00dcber",
                                                     u"1984",
                                                     u"42,",
                                                     u"(note)",
                                                     u"end.",
                                                     u"Tallywick!",
                                                     u"r\u00e9sum\u00e9",
                                                     u"and",
                                                     u"of",
                                                     u"2026-12-12",
                                                     u"\u201cquote\u201d",
                                                     u"x;y",
                                                     u"A",
                                                     u"zebra?"};
    constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
    std::u16string text;
    // The loop overshoots by less than one word plus its gap, at most 10 + 2 units, so 16 spare
    // units avoid any regrowth.
    text.reserve(characters + 16);
    std::uint32_t state = 12345;
    while (text.size() < characters) {
        // Unsigned arithmetic wraps modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // The low bits are skipped because they repeat with a short period in this kind of
        // generator.
        const std::u16string_view word = kWords[(state >> 8) % kWordCount];
        const std::u16string_view gap = ((state >> 20) % 11 == 0) ? u"\r\n" : u" ";
        text.append(word.begin(), word.end());
        text.append(gap.begin(), gap.end());
    }
    // The cut can split a word or a CR LF pair. A request of zero never enters the loop and
    // returns an empty string.
    text.resize(characters);
    return text;
}

}  // namespace tallywick::bench
