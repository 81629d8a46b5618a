#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tallywick::cli {

namespace {

// The window toolkit's options: those that take a value, then the flags.
constexpr std::array<std::string_view, 12> kToolkitOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array<std::string_view, 6> kToolkitFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

template <std::size_t Size>
bool Contains(const std::array<std::string_view, Size>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The toolkit takes its options with one dash or two, and a value either
// after "=" or as the next argument.
enum class ToolkitOption { None, Complete, ValueFollows };

std::string_view ToolkitOptionName(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

ToolkitOption KindOfToolkitOption(std::string_view argument) {
    const std::string_view name = ToolkitOptionName(argument);
    const bool hasValue = argument.find('=') != std::string_view::npos;
    if (Contains(kToolkitFlags, name)) {
        return ToolkitOption::Complete;
    }
    if (Contains(kToolkitOptionsWithValue, name)) {
        return hasValue ? ToolkitOption::Complete : ToolkitOption::ValueFollows;
    }
    return ToolkitOption::None;
}

CommandLine UsageError(std::string problem) {
    CommandLine wrong;
    wrong.action = Action::UsageError;
    wrong.problem = std::move(problem);
    return wrong;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine parsed;
    bool report = false;
    bool formatGiven = false;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            parsed.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            parsed.action = Action::Help;
            return parsed;
        } else if (argument == "--version") {
            parsed.action = Action::Version;
            return parsed;
        } else if (argument == "--report") {
            report = true;
        } else if (argument == "--format" || argument.starts_with("--format=")) {
            std::string value;
            if (argument == "--format") {
                if (at + 1 == arguments.size()) {
                    return UsageError("--format needs a value: text or json.");
                }
                value = arguments[++at];
            } else {
                value = argument.substr(9);
            }
            if (value != "text" && value != "json") {
                return UsageError("unknown format '" + value + "': use text or json.");
            }
            parsed.format = value == "json" ? ReportFormat::Json : ReportFormat::Text;
            formatGiven = true;
        } else if (const ToolkitOption kind = KindOfToolkitOption(argument);
                   kind != ToolkitOption::None) {
            std::string value = argument.substr(argument.find('=') + 1);
            if (kind == ToolkitOption::ValueFollows) {
                if (at + 1 == arguments.size()) {
                    return UsageError(argument + " needs a value.");
                }
                value = arguments[++at];
            }
            if (ToolkitOptionName(argument) == "platform") {
                parsed.toolkitPlatform = value;
            }
        } else {
            return UsageError("unknown option '" + argument + "'.");
        }
    }
    if (formatGiven && !report) {
        return UsageError("--format goes with --report.");
    }
    if (report) {
        parsed.action = Action::Report;
        if (parsed.files.empty()) {
            parsed.files.push_back(kStandardInputName);
        }
    } else if (std::find(parsed.files.begin(), parsed.files.end(), kStandardInputName) !=
               parsed.files.end()) {
        return UsageError("standard input (-) can be read with --report only.");
    }
    return parsed;
}

}  // namespace tallywick::cli
