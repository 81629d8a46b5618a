#include "report/csv_report.h"

#include "counting/letter_tally.h"
#include "report/number_text.h"
#include "text/unicode_letters.h"

namespace tallywick {

namespace {

std::string CsvLine(const std::string& letter, std::int64_t count, std::int64_t letterTotal) {
    return letter + "," + DigitsText(count) + "," + RoundTripText(TableShare(count, letterTotal)) +
           "\n";
}

}  // namespace

std::string CsvReport(const AlphabetCounts& counts) {
    const std::int64_t letterTotal = counts.LetterTotal();
    std::string csv = "letter,count,share\n";
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        csv += CsvLine(std::string(1, LetterOfIndex(letter)), counts.basic[letter],
                       letterTotal);
    }
    for (const OtherLetter& other : counts.others) {
        csv += CsvLine(Utf8Of(other.letter), other.count, letterTotal);
    }
    return csv + "misc," + DigitsText(counts.basic[kMiscIndex]) + ",\n";
}

}  // namespace tallywick
