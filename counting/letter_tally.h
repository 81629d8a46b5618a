#pragma once

// The letter tally: one pass over a UTF-16 text, one code point at a time.
// A surrogate pair is one character (an emoji counts once in misc); a lone
// surrogate is one character too, so nothing the text box can hold is lost.

#include <array>
#include <cstdint>
#include <string_view>

#include "counting/letter_counts.h"
#include "text/failure.h"
#include "text/utf16_surrogates.h"

namespace tallywick {

namespace detail {

// Steps over one character that is not ASCII: a surrogate pair or one unit.
inline void StepOverCharacter(const char16_t*& cursor, const char16_t* end) {
    const char16_t unit = *cursor++;
    if (IsHighSurrogate(unit) && cursor != end && IsLowSurrogate(*cursor)) {
        ++cursor;
    }
}

}  // namespace detail

// The index of LetterCounts that a character falls in: only the 52 unaccented
// Latin letters are letters, everything else is misc.
constexpr int LetterIndex(char32_t code) {
    if (code >= U'A' && code <= U'Z') {
        return static_cast<int>(code - U'A') + 1;
    }
    if (code >= U'a' && code <= U'z') {
        return static_cast<int>(code - U'a') + 1;
    }
    return kMiscIndex;
}

// Length in characters (code points). Raises "Overflow" for a text too long
// for the 32-bit counts rather than counting it wrongly.
std::int32_t CharacterLength(std::u16string_view text);

// Counts every character of the text and calls progressStep(k) after the k-th,
// for k = 1..length, in order. A template so that a cheap step inlines.
template <typename ProgressStep>
LetterCounts TallyLetters(std::u16string_view text, ProgressStep&& progressStep) {
    // Counted by code first and classified once at the end: one load less
    // for every character.
    std::array<std::int32_t, 128> asciiCounts{};
    std::int32_t otherCount = 0;
    const char16_t* cursor = text.data();
    const char16_t* const end = cursor + text.size();
    std::int32_t done = 0;
    while (cursor != end) {
        const char16_t unit = *cursor;
        if (unit < 128) {  // nearly every character of a typical text
            ++cursor;
            ++asciiCounts[unit];
        } else {
            detail::StepOverCharacter(cursor, end);
            ++otherCount;
        }
        progressStep(++done);
    }
    LetterCounts counts;
    for (char16_t code = 0; code < 128; ++code) {
        counts[LetterIndex(code)] += asciiCounts[code];
    }
    counts[kMiscIndex] += otherCount;
    return counts;
}

// Length less the misc count; the divisor of every share.
constexpr std::int32_t LetterTotal(std::int32_t length, const LetterCounts& counts) {
    return length - counts[kMiscIndex];
}

// The letter total of a corpus: the sum of the 26 letter counts.
constexpr std::int64_t LetterTotal(const LetterCounts64& counts) {
    std::int64_t total = 0;
    for (int index = 1; index <= kLetterCount; ++index) {
        total += counts[index];
    }
    return total;
}

// The share for the clipboard report: truncated to two decimals, in exactly
// these four IEEE double steps. 0 when the text has no letter at all. Every
// count up to 2^53 converts to a double exactly, so 32-bit and 64-bit counts
// give the same shares.
double ReportShare(std::int64_t count, std::int64_t letterTotal);

// The share for the result window: (count / total) * 100, not cut.
// 0 when the text has no letter at all.
double TableShare(std::int64_t count, std::int64_t letterTotal);

}  // namespace tallywick
