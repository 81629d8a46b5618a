#include "report/analysis_report.h"

#include "counting/letter_tally.h"
#include "report/number_text.h"

namespace tallywick {

namespace {

constexpr int kLinePairOffset = 13;

void AppendLetterColumn(std::string& report, const LetterCounts64& counts, std::int64_t letterTotal,
                        int index) {
    report += LetterOfIndex(index);
    report += SmallLetterOfIndex(index);
    report += ": ";
    report += DigitsText(counts[index]);
    report += '\t';
    report += NumberText(ReportShare(counts[index], letterTotal));
}

}  // namespace

std::string BuildAnalysisReport(const LetterCounts64& counts, std::int64_t letterTotal) {
    std::string report;
    report.reserve(512);
    report += "Ltr  #\t  %\t\tLtr #\t  %\r\n";
    report += std::string(38, '=') + "\r\n";
    report += "\r\n";
    for (int left = 1; left <= kLinePairOffset; ++left) {
        AppendLetterColumn(report, counts, letterTotal, left);
        report += "\t\t";
        AppendLetterColumn(report, counts, letterTotal, left + kLinePairOffset);
        report += "\r\n";
    }
    report += "Misc Chrs: ";
    report += DigitsText(counts[kMiscIndex]);
    return report;
}

}  // namespace tallywick
