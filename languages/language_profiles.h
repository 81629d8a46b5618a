#pragma once

// What share of its letters a language's ordinary prose gives each letter,
// from published letter-frequency tables: on the language's own alphabet,
// its accented and other letters included, and folded the way each way of
// counting folds a text.

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "counting/alphabet_counts.h"

namespace tallywick {

// Shares in percent by letter as shown (A, É, ß), summing to 100.
using AlphabetShares = std::map<char32_t, double>;

struct LanguageProfile {
    std::string_view name;
    // Where the published figures come from.
    std::string_view source;
    // The published figures counted each way (indexed by LetterMode) and
    // renormalised to sum to 100: A-Z alone, the full alphabet, or the
    // accented letters folded into A-Z. Every letter of A-Z is above 0.
    std::array<AlphabetShares, 3> shares;
    // The full alphabet paired by Turkish case: I is the dotless letter's
    // share, İ the dotted one's.
    AlphabetShares turkishCaseShares;

    const AlphabetShares& Shares(LetterMode mode,
                                 LetterCase letterCase = LetterCase::Common) const {
        if (mode == LetterMode::AllLetters && letterCase == LetterCase::Turkish) {
            return turkishCaseShares;
        }
        return shares[static_cast<std::size_t>(mode)];
    }
};

// English first, then the other languages in alphabetical order.
const std::vector<LanguageProfile>& LanguageProfiles();

}  // namespace tallywick
