#pragma once

// What the user asked for on the command line. Parsed before any window
// exists; the window toolkit's own options (-platform offscreen) are known
// and left to the toolkit.

#include <string>
#include <vector>

namespace tallywick::cli {

enum class Action { OpenWindow, Report, Help, Version, UsageError };
enum class ReportFormat { Text, Json };

inline constexpr const char* kStandardInputName = "-";

struct CommandLine {
    Action action = Action::OpenWindow;
    // UTF-8 names, in order; "-" is standard input for a report.
    std::vector<std::string> files;
    ReportFormat format = ReportFormat::Text;
    // The window toolkit's platform named by -platform, if any.
    std::string toolkitPlatform;
    // For a usage error: what was wrong, one short sentence.
    std::string problem;
};

// The arguments after the program's name, in UTF-8.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tallywick::cli
