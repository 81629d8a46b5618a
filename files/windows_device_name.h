#pragma once

#include <filesystem>

namespace tallywick {

// Whether Windows takes a file name for one of its devices: CON, NUL, AUX,
// PRN, COM1 to COM9 and LPT1 to LPT9 (also with the superscript digits ¹²³),
// CONIN$ and CONOUT$, in either case, in any folder, with any extension and
// with blanks before the extension. Opening such a name opens the device, and reading
// it waits on the console or a port. A question of the name alone, so it is
// answered the same on every system.
bool IsWindowsDeviceName(const std::filesystem::path& path);

}  // namespace tallywick
