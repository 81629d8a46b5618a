#include "analysis/analysis_run.h"

#include "analysis/analysis_report.h"
#include "analysis/letter_tally.h"
#include "analysis/number_text.h"

namespace tallywick {

ResultRows BuildResultRows(const LetterCounts& counts, std::int32_t letterTotal) {
    ResultRows rows;
    rows.counts = counts;
    for (int index = 1; index <= kMiscIndex; ++index) {
        rows[index].countText = NumberText(std::int64_t{counts[index]});
    }
    for (int index = 1; index <= kLetterCount; ++index) {
        rows[index].shareText = NumberText(TableShare(counts[index], letterTotal));
    }
    return rows;
}

void RunAnalysis(WindowOperations& windows) {
    const std::u16string_view text = windows.ReadInputText();
    const std::int32_t length = CharacterLength(text);
    if (length == 0) {
        windows.ShowMessage("Error: No text entered", MessageStyle::Warning,
                            "User intervention required");
        return;
    }

    windows.SetProgressRange(0.0f, static_cast<float>(length));
    const LetterCounts counts = TallyLetters(text, [&windows](std::int32_t done) {
        windows.SetProgressValue(static_cast<float>(done));
    });
    const std::int32_t letterTotal = LetterTotal(length, counts);

    windows.SetClipboardText(BuildAnalysisReport(counts, letterTotal));
    windows.ShowResults(BuildResultRows(counts, letterTotal));
}

}  // namespace tallywick
