#pragma once

// `tallywick --sum`: the reports read from their files and added up
// (report/report_sum.h), which knows nothing of files.

#include "cli/command_line.h"

namespace tallywick::cli {

// Reads every named report ("-": standard input), adds them and writes the
// total in the format asked for. Any report that cannot be read or added is
// told with its name and the reason, and then nothing is written: exit
// status 2.
int RunSum(const CommandLine& command);

}  // namespace tallywick::cli
