#pragma once

#include <cstdint>

#include "commands/window_operations.h"
#include "counting/letter_counts.h"

namespace tallywick {

// The rows the result window shows: number texts of every count and of the
// table shares of the 26 letters; row 27 has no share.
ResultRows BuildResultRows(const LetterCounts& counts, std::int32_t letterTotal);

// The Analyse command. Refuses an empty text with a warning; otherwise counts
// with the progress bar following every character, puts the report on the
// clipboard and shows the results. Traps no failure of the operations: the
// first one to fail stops the run and its Failure passes to the caller.
void RunAnalysis(WindowOperations& windows);

}  // namespace tallywick
