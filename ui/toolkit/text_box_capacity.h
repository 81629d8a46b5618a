#pragma once

#include <cstdint>

class QPlainTextEdit;

namespace tallywick::ui {

// How many UTF-16 units the box can hold, what it holds now included: no
// more than its document counts with its positions, which are int, and
// no more than the memory available now can take at what a character costs
// the box and the commands that read it.
std::uint64_t TextBoxCapacity(const QPlainTextEdit& box);

}  // namespace tallywick::ui
