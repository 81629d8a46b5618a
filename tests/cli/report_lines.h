#pragma once

#include <string>
#include <string_view>

#include "counting/letter_tally.h"
#include "report/analysis_report.h"

namespace tallywick::cli {

// The clipboard report of a text, each line ending in "\n".
inline std::string ReportWithLineFeeds(std::u16string_view text) {
    const LetterCounts counts = TallyLetters(text, [](std::int32_t) {});
    std::string report = BuildAnalysisReport(counts, LetterTotal(CharacterLength(text), counts));
    std::string lines;
    for (char c : report) {
        if (c != '\r') {
            lines += c;
        }
    }
    return lines + "\n";
}

}  // namespace tallywick::cli
