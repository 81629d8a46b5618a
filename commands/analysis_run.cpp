#include "commands/analysis_run.h"

#include <algorithm>
#include <thread>

#include "counting/letter_tally.h"
#include "counting/text_in_memory.h"
#include "report/analysis_report.h"
#include "report/number_text.h"
#include "text/failed_input.h"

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
    // On every core; the bar still moves one character at a time, as far as
    // all threads together have counted.
    std::int32_t shown = 0;
    const auto showUpTo = [&](std::uint64_t done) {
        const auto upTo = static_cast<std::int32_t>(std::min<std::uint64_t>(done, length));
        while (shown < upTo) {
            windows.SetProgressValue(static_cast<float>(++shown));
        }
    };
    std::uint64_t unitsDone = 0;
    TextCounts counted;
    try {
        counted = CountTextInMemory(text, std::max(1u, std::thread::hardware_concurrency()),
                                    [&](std::uint64_t units) { showUpTo(unitsDone += units); });
    } catch (const FailedInput& failed) {
        failed.RethrowFailure();  // a failure of the windows, as it was raised
    }
    showUpTo(static_cast<std::uint64_t>(length));
    LetterCounts counts;
    for (int index = 1; index <= kMiscIndex; ++index) {
        counts[index] = static_cast<std::int32_t>(counted.letters[index]);
    }
    const std::int32_t letterTotal = LetterTotal(length, counts);

    windows.SetClipboardText(BuildAnalysisReport(counts, letterTotal));
    windows.ShowResults(BuildResultRows(counts, letterTotal));
}

}  // namespace tallywick
