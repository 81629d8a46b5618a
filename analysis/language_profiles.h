#pragma once

// What share of its letters A-Z a language's ordinary prose gives each
// letter, from published letter-frequency tables. Here an accented letter is
// a misc character, so every table is renormalised over A-Z alone.

#include <string_view>
#include <vector>

#include "analysis/letter_counts.h"

namespace tallywick {

// Shares in percent for the letters 1..26 (A..Z).
using LetterShares = OneBasedArray<double, kLetterCount>;

struct LanguageProfile {
    std::string_view name;
    // Where the published figures come from.
    std::string_view source;
    // The published figures renormalised to sum to 100 over A-Z; every one
    // above 0.
    LetterShares shares;
};

// English, French, German, Spanish, Portuguese, Italian, Dutch and Swedish,
// in that order.
const std::vector<LanguageProfile>& LanguageProfiles();

}  // namespace tallywick
