#pragma once

namespace tallywick::ui {

// Ends the program at once: every window closes and no further event runs.
void EndProgram();

}  // namespace tallywick::ui
