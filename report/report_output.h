#pragma once

// The report of a count as the command line writes it.

#include <cstdint>
#include <string>

#include "counting/alphabet_counts.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"

namespace tallywick::cli {

// The formats of a report; the command line names them with --format.
enum class ReportFormat { Text, Json, Csv };

// What the inputs gave, counted the way asked for.
struct CountedText {
    AlphabetCounts counts;
    // The characters of the text as read, whatever counts as a letter.
    std::int64_t characters = 0;
    LetterMode mode = LetterMode::AToZ;
    // Letter pairs, counted for the json report alone.
    PairCounts pairs{};
    // The first letters A-Z in order, with the pairs; none in a sum of
    // reports, which then looks for no period.
    LetterSequence sequence;
};

// The version of the json report's members, its first member
// "tallywickReport": reports of one version add up (report_sum.h).
inline constexpr const char* kJsonReportVersion = "2";

// The clipboard report, byte for byte, but with "\n" ending every line, the
// last one too; shares are of all letters counted. Then a line for each
// letter beyond A-Z, "É: 3", a tab and its share as the report writes it.
std::string TextReport(const CountedText& text);

// The same figures for programs: the report's version and the way letters
// were counted ("letterMode": "az", "all" or "folded"), the length, the letter total, the counts
// of A-Z and misc and the 26 report and table shares, each share written so
// that it reads back as the same double. Counting beyond A-Z adds
// "otherLetters", each letter beyond A-Z with its count. Then the clues for
// breaking a cipher: the index of coincidence, the closest language where
// one fits, the Caesar shift that makes the text fit one, the kind of
// cipher, the key of several alphabets found and the mean column index of
// every period tried, and the pairs.
std::string JsonReport(const CountedText& text);

// The report in the format asked for; csv is CsvReport's table.
std::string Report(const CountedText& text, ReportFormat format);

}  // namespace tallywick::cli
