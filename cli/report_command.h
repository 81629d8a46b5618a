#pragma once

#include "cli/command_line.h"
#include "counting/count_engine.h"
#include "report/report_output.h"

namespace tallywick::cli {

// tallywick --report: counts the named inputs taken together and writes the
// report to standard output; no window. Gives the exit status: 0, 1 when the
// report cannot be written, 2 when an input cannot be read or memory runs
// out (and then no report at all, since a partial count would mislead).
int RunReport(const CommandLine& command);

// The figures of the report, of counts counted as `mode`.
CountedText ReportFigures(const TextCounts& counts, LetterMode mode);

}  // namespace tallywick::cli
