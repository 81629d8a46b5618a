#pragma once

// The inputs of a report as one look at each, before any is read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "import/file_parts.h"

namespace tallywick::cli {

struct CheckedInput {
    std::string name;
    // The bytes of a regular file: where they begin (standard input may be
    // read part way already) and end.
    std::optional<FilePart> bytes;
    // Standard input named again: read to its end where first named, it
    // gives nothing more.
    bool readBefore = false;
};

// Looks at every named input once before any is read, so that a wrong name
// is told at once rather than after the others have been counted; a file
// that may not be read is told when its turn comes. Nothing is opened: a
// pipe or a device only when its turn comes, as opening it may wait for a
// writer, and closing it would end what the writer sends. `current`
// follows the input at hand, for the message if one fails.
std::vector<CheckedInput> CheckInputs(const std::vector<std::string>& names, std::string& current);

// The bytes all inputs hold when that is known, that is when every one is a
// regular file, standard input too.
std::optional<std::uint64_t> TotalBytes(const std::vector<CheckedInput>& inputs);

}  // namespace tallywick::cli
