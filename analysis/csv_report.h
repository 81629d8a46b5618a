#pragma once

#include <string>

#include "analysis/letter_counts.h"

namespace tallywick {

// The counts as a spreadsheet reads them: a header line "letter,count,share",
// one line per letter A..Z with its count and table share in percent (the
// shortest number that reads back as the same double), then the misc count
// with an empty share. Every line ends in "\n".
std::string CsvReport(const LetterCounts64& counts);

}  // namespace tallywick
