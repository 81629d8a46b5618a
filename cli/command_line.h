#pragma once

// What the user asked for on the command line. Parsed before any window
// exists; the window toolkit's own options (-platform offscreen) are set
// apart for the toolkit, which is handed those and nothing else.

#include <string>
#include <vector>

#include "counting/alphabet_counts.h"
#include "report/report_output.h"

namespace tallywick::cli {

enum class Action { OpenWindow, Report, Sum, Decipher, Help, Version, UsageError };

inline constexpr const char* kStandardInputName = "-";

struct CommandLine {
    Action action = Action::OpenWindow;
    // UTF-8 names, in order; "-" is standard input for a report or a sum.
    std::vector<std::string> files;
    ReportFormat format = ReportFormat::Text;
    // Which characters the report counts as letters.
    LetterMode letters = LetterMode::AToZ;
    // How many threads count at once; 0: one for each core.
    unsigned jobs = 0;
    // The key to decipher with, letters A-Z; empty: the key the clues find.
    std::string key;
    // The window toolkit's own options with their values, as given and in
    // their order.
    std::vector<std::string> toolkitArguments;
    // The toolkit's platform named by -platform, and its X11 display named
    // by -display, if any.
    std::string toolkitPlatform;
    std::string toolkitDisplay;
    // For a usage error: what was wrong, one short sentence.
    std::string problem;
};

// Whether "/x" is an option, as on Windows, or a path, as elsewhere.
enum class SlashOptions { Taken, Paths };
#ifdef _WIN32
inline constexpr SlashOptions kSlashOptionsHere = SlashOptions::Taken;
#else
inline constexpr SlashOptions kSlashOptionsHere = SlashOptions::Paths;
#endif

// The arguments after the program's name, in UTF-8.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             SlashOptions slashOptions = kSlashOptionsHere);

}  // namespace tallywick::cli
