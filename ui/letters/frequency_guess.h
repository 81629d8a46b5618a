#pragma once

// The first guess at the key of a simple substitution, from letter counts
// alone: the text's commonest letter stands for the language's commonest,
// the next for the next, and so on down both lists.

#include <vector>

#include "counting/letter_counts.h"
#include "languages/language_profiles.h"
#include "substitution/substitution_key.h"

namespace tallywick::ui {

// The letters 0..25 that occur, the commonest first; ties alphabetically.
std::vector<int> CipherLettersByCount(const LetterCounts64& counts);
// All 26 by the language's shares of A-Z, the commonest first.
std::vector<int> PlainLettersByShare(const LanguageProfile& language);

// The decided letters of `locked` as they are; every other letter that
// occurs paired, rank by rank, with the plain letters `locked` leaves free.
SubstitutionKey GuessedKey(const LetterCounts64& counts, const LanguageProfile& language,
                           const SubstitutionKey& locked);

}  // namespace tallywick::ui
