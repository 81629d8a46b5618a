#pragma once

// Which writing system a letter belongs to, by Unicode's Script property,
// and how the letters of a text divide among the scripts.

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/alphabet_counts.h"

namespace tallywick {

// The script's Unicode name with blanks for underscores ("Latin", "Greek",
// "Old Italic"); "Common" for a letter the table does not list.
std::string_view ScriptOf(char32_t letter);

struct ScriptShare {
    std::string_view script;
    std::int64_t letters;
};

// The letters counted, by script, most letters first (ties by name).
std::vector<ScriptShare> ScriptsOf(const AlphabetCounts& counts);

}  // namespace tallywick
