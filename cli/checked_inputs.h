#pragma once

// The inputs of a report as one look at each, before any is read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "counting/count_engine.h"

namespace tallywick::cli {

// Looks at every named input once before any is read, so that a wrong name
// is told at once rather than after the others have been counted; a file
// that may not be read is told when its turn comes. Nothing is opened: a
// pipe or a device only when its turn comes, as opening it may wait for a
// writer, and closing it would end what the writer sends. Raises a
// FailedInput.
std::vector<CountInput> CheckInputs(const std::vector<std::string>& names);

// The bytes all inputs hold when that is known, that is when every one is a
// regular file, standard input too.
std::optional<std::uint64_t> TotalBytes(const std::vector<CountInput>& inputs);

}  // namespace tallywick::cli
