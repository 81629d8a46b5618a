#pragma once

// How the letters of a text divide among the writing systems: counts on top
// of the Unicode script table, kept apart from it so that the table needs no
// counts.

#include <cstdint>
#include <string_view>
#include <vector>

#include "counting/alphabet_counts.h"

namespace tallywick {

struct ScriptShare {
    std::string_view script;
    std::int64_t letters;
};

// The letters counted, by script, most letters first (ties by name).
std::vector<ScriptShare> ScriptsOf(const AlphabetCounts& counts);

}  // namespace tallywick
