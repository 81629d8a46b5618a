#pragma once

#include <cstdint>

namespace tallywick::ui {

// How many UTF-16 units the text box can hold, the `holds` it holds now
// included: no more than the memory available now can take at what a
// character costs the box and the commands that read it, and never more
// than a bound far above any text a person reads.
std::uint64_t TextBoxCapacity(std::uint64_t holds);

}  // namespace tallywick::ui
