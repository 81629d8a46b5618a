#pragma once

#include "import_window.h"

namespace tallywick {

// The filter the open dialog offers: text files first, then every file.
inline constexpr const char* kImportFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";

// Lets the user choose a text file and appends its items to the text box, one
// line per item, after a line break and followed by one. A cancel ends it
// silently; any other failure is reported and leaves the text box as it was.
void ImportTextFile(ImportWindow& window);

}  // namespace tallywick
