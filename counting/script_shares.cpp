/*
 * Totals the letters of each script and orders the scripts by count. The 26 basic letters go under
 * Latin, and every other letter goes under the script the Unicode table gives it.
 */
#include "counting/script_shares.h"

#include <algorithm>
#include <map>

#include "counting/letter_tally.h"
#include "text/unicode_scripts.h"

namespace tallywick {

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
    // Stable over the map's name order, so equal counts stay in order of name.
    std::stable_sort(
        scripts.begin(), scripts.end(),
        [](const ScriptShare& a, const ScriptShare& b) { return a.letters > b.letters; });
    return scripts;
}

}  // namespace tallywick
