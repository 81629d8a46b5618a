#pragma once

// Published shares of English letter pairs, for the reference column beside
// a text's own. No table of triples counted within words, as the pairs
// here are, gives shares, so triples have no reference.

#include <optional>
#include <string_view>

namespace tallywick {

inline constexpr std::string_view kEnglishPairsSource =
    "P. Norvig, \"English Letter Frequency Counts: Mayzner Revisited\", 2013, "
    "as tabled in Wikipedia, \"Bigram\"";

// The share in percent of all pairs within words that the pair ("TH") has
// in English, for the pairs the table lists.
std::optional<double> EnglishPairShare(std::string_view pair);

}  // namespace tallywick
