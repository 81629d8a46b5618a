#pragma once

#include <string>

#include "counting/alphabet_counts.h"

namespace tallywick {

// The counts as a spreadsheet reads them: a header line "letter,count,share",
// one line per letter A..Z with its count and table share in percent (the
// shortest number that reads back as the same double), then the misc count
// with an empty share. Letters beyond A-Z have a line each after Z, in code
// point order, as shown ("É,3,1.25"); shares are of all letters. Every line
// ends in "\n".
std::string CsvReport(const AlphabetCounts& counts);

}  // namespace tallywick
