#include "analysis/csv_report.h"

#include "analysis/letter_tally.h"
#include "analysis/number_text.h"

namespace tallywick {

std::string CsvReport(const LetterCounts64& counts) {
    const std::int64_t letterTotal = LetterTotal(counts);
    std::string csv = "letter,count,share\n";
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        csv += static_cast<char>('A' + letter - 1);
        csv += "," + DigitsText(counts[letter]) + "," +
               RoundTripText(TableShare(counts[letter], letterTotal)) + "\n";
    }
    return csv + "misc," + DigitsText(counts[kMiscIndex]) + ",\n";
}

}  // namespace tallywick
