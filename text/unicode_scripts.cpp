/*
 * Finds a letter's script by binary search over kScriptRanges, which must be sorted by first and
 * not overlap; each range names its script by index into kScriptNames.
 */
#include "text/unicode_scripts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tallywick {

namespace {

struct ScriptRange {
    char32_t first;
    char32_t last;
    std::uint8_t script;
};

#include "text/unicode_scripts_table.inc"

}  // namespace

std::string_view ScriptOf(char32_t letter) {
    const auto* found = std::upper_bound(
        std::begin(kScriptRanges), std::end(kScriptRanges), letter,
        [](char32_t code, const ScriptRange& range) { return code < range.first; });
    // upper_bound gives the first range starting above the letter, so only the range before it can
    // hold it; a letter before all ranges or past that range's last is Common.
    if (found == std::begin(kScriptRanges) || (found - 1)->last < letter) {
        return "Common";
    }
    return kScriptNames[(found - 1)->script];
}

}  // namespace tallywick
