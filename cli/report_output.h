#pragma once

// The report of a count as the command line writes it, and the writing of
// everything the command line writes.

#include <cstdio>
#include <string>

#include "analysis/letter_counts.h"
#include "cli/command_line.h"

namespace tallywick::cli {

// The clipboard report, byte for byte, but with "\n" ending every line, the
// last one too.
std::string TextReport(const LetterCounts64& counts);

// The same figures for programs: the length, the letter total, the 27 counts
// and the 26 report and table shares, each share written so that it reads
// back as the same double.
std::string JsonReport(const LetterCounts64& counts);

// The report in the format asked for; csv is CsvReport's table.
std::string Report(const LetterCounts64& counts, ReportFormat format);

// Writes text to stream, with no line end translation, and flushes it. When
// that fails, says so on standard error with the system's reason,
// "tallywick: write error: No space left on device", and gives false.
bool WriteAll(std::FILE* stream, const std::string& text);

}  // namespace tallywick::cli
