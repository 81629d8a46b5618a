#pragma once

#include <string>
#include <vector>

namespace tallywick {

// The window program: the main window, with the named files (UTF-8) imported
// in order once it is shown. Gives the exit status; 1 without a usable
// display. platform: the toolkit platform the command line named, if any.
int RunWindowProgram(int argc, char* argv[], const std::vector<std::string>& files,
                     const std::string& platform);

}  // namespace tallywick
