#include "analysis/unicode_scripts.h"

#include <algorithm>
#include <map>

#include "analysis/letter_tally.h"

namespace tallywick {

namespace {

struct ScriptRange {
    char32_t first;
    char32_t last;
    std::uint8_t script;
};

#include "analysis/unicode_scripts_table.inc"

}  // namespace

std::string_view ScriptOf(char32_t letter) {
    const auto* found = std::upper_bound(
        std::begin(kScriptRanges), std::end(kScriptRanges), letter,
        [](char32_t code, const ScriptRange& range) { return code < range.first; });
    if (found == std::begin(kScriptRanges) || (found - 1)->last < letter) {
        return "Common";
    }
    return kScriptNames[(found - 1)->script];
}

std::vector<ScriptShare> ScriptsOf(const AlphabetCounts& counts) {
    std::map<std::string_view, std::int64_t> letters;
    if (const std::int64_t latin = LetterTotal(counts.basic); latin > 0) {
        letters["Latin"] = latin;
    }
    for (const OtherLetter& other : counts.others) {
        letters[ScriptOf(other.letter)] += other.count;
    }
    std::vector<ScriptShare> scripts;
    for (const auto& [script, count] : letters) {
        scripts.push_back({script, count});
    }
    std::stable_sort(
        scripts.begin(), scripts.end(),
        [](const ScriptShare& a, const ScriptShare& b) { return a.letters > b.letters; });
    return scripts;
}

}  // namespace tallywick
