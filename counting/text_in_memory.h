#pragma once

// A text in memory, such as the text box's, counted by the engine as a file
// of it would be: in parts on several threads, to the counts of one pass.

#include <cstdint>
#include <functional>
#include <string_view>

#include "counting/count_engine.h"

namespace tallywick {

// Told, on the calling thread, of the UTF-16 units counted since it was
// last told.
using UnitsCounted = std::function<void(std::uint64_t)>;

// The letters A-Z and misc of the text, on `jobs` threads.
TextCounts CountTextInMemory(std::u16string_view text, unsigned jobs,
                             const UnitsCounted& unitsCounted);

}  // namespace tallywick
