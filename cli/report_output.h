#pragma once

// The report of a count as the command line writes it.

#include <string>

#include "analysis/letter_counts.h"

namespace tallywick::cli {

// The clipboard report, byte for byte, but with "\n" ending every line, the
// last one too.
std::string TextReport(const LetterCounts64& counts);

// The same figures for programs: the length, the letter total, the 27 counts
// and the 26 report and table shares, each share written so that it reads
// back as the same double.
std::string JsonReport(const LetterCounts64& counts);

}  // namespace tallywick::cli
