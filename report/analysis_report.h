#pragma once

#include <cstdint>
#include <string>

#include "counting/letter_counts.h"

namespace tallywick {

// The tab-separated report that every analysis puts on the clipboard: 17 lines,
// CR LF after the first 16, A..M on the left and N..Z on the right, then the
// misc count. Counts are plain digits; shares are report shares as number text.
std::string BuildAnalysisReport(const LetterCounts64& counts, std::int64_t letterTotal);

inline std::string BuildAnalysisReport(const LetterCounts& counts, std::int32_t letterTotal) {
    return BuildAnalysisReport(Widened(counts), letterTotal);
}

}  // namespace tallywick
