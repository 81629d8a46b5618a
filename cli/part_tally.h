#pragma once

// The tallies of an input, or of a part of one, as the report asks for
// them, and the totals they add up to: the same on one thread and on
// several.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <variant>

#include "cli/report_output.h"
#include "import/file_alphabet_tally.h"
#include "import/file_pair_tally.h"
#include "import/file_tally.h"

namespace tallywick::cli {

// The size of the pieces inputs are read in: large enough that a read costs
// little next to counting it, small enough to stay in the cache.
inline constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// What all inputs gave, added up as each is done.
struct Totals {
    std::mutex mutex;
    LetterCounts64 letters{};
    CodePointCounts codePoints;
    std::int64_t characters = 0;
    PairCounts pairs{};

    // The figures of the report, the letters counted as `mode`.
    CountedText Counted(LetterMode mode) const;
};

class PartTally {
public:
    PartTally(LetterMode mode, bool countPairs);

    // For a part that starts right after a line feed, of a file whose mark
    // is known.
    void ContinueAfterALineFeed(const DetectedEncoding& mark);
    void Add(std::string_view piece);
    // Takes in the tally of another part of the same file
    // (import/file_tally.h).
    void Merge(PartTally& other);
    // Pairs add up in any order, so each part's go to the totals at once.
    void AddPairsTo(Totals& totals);
    // On the tally of an input's last part, every other part merged into
    // it: the input's encoding is decided, and its counts added up.
    void AddFileTo(Totals& totals);

private:
    std::variant<FileTally, FileAlphabetTally> letters_;
    std::optional<FilePairTally> pairs_;
};

}  // namespace tallywick::cli
