#pragma once

// The inputs of a report counted on several threads, to the same figures as
// one pass over them. Each input is a piece of work, and a large regular
// file several: parts cut at line feeds (import/file_parts.h), each read with
// positioned reads and tallied by a thread of its own, the tallies of one
// file merged before its encoding is decided over all of it. A pipe, a FIFO
// or a device is read by one thread while another counts what it has read.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/checked_inputs.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"

namespace tallywick::cli {

struct CountRequest {
    LetterMode mode = LetterMode::AToZ;
    // Letter pairs, for the json report.
    bool countPairs = false;
    // Threads that count at once, 2 or more.
    unsigned jobs = 2;
    // A regular file is cut into parts of at least this many bytes: below
    // that, a thread of its own and the search for its edges cost more than
    // they save.
    std::uint64_t smallestPart = std::uint64_t{4} << 20;
};

// Counts every input ("-": standard input). A failure to read is
// raised for the first input, in their order, that failed; `current` then
// names it.
CountedText CountInParallel(const std::vector<CheckedInput>& inputs, const CountRequest& request,
                            ProgressLine& progress, std::string& current);

}  // namespace tallywick::cli
