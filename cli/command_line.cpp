#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tallywick::cli {

namespace {

// The window toolkit's own options as Qt 6.4 takes them from argv, each
// with one dash or two. Qt passes over any other form (-platform=xcb,
// ---reverse, -sync) without a word, so those are refused here.
enum class ToolkitValue { None, NextArgument, NextArgumentOrAfterEquals };

struct ToolkitOption {
    std::string_view name;
    ToolkitValue value;
};

constexpr auto kToolkitOptions = std::to_array<ToolkitOption>({
    {"qmljsdebugger", ToolkitValue::NextArgumentOrAfterEquals},
    {"platform", ToolkitValue::NextArgument},
    {"platformpluginpath", ToolkitValue::NextArgument},
    {"platformtheme", ToolkitValue::NextArgument},
    {"plugin", ToolkitValue::NextArgument},
    {"qwindowgeometry", ToolkitValue::NextArgument},
    {"qwindowicon", ToolkitValue::NextArgument},
    {"qwindowtitle", ToolkitValue::NextArgument},
    // X11's names for the three above, taken while the platform is xcb.
    {"geometry", ToolkitValue::NextArgument},
    {"icon", ToolkitValue::NextArgument},
    {"title", ToolkitValue::NextArgument},
    {"session", ToolkitValue::NextArgument},
    {"reverse", ToolkitValue::None},
    {"testability", ToolkitValue::None},
    {"style", ToolkitValue::NextArgumentOrAfterEquals},
    {"stylesheet", ToolkitValue::NextArgumentOrAfterEquals},
    {"widgetcount", ToolkitValue::None},
    // The xcb platform's own.
    {"display", ToolkitValue::NextArgument},
    {"name", ToolkitValue::NextArgument},
    {"visual", ToolkitValue::NextArgument},
    {"nograb", ToolkitValue::None},
    {"dograb", ToolkitValue::None},
});

// The toolkit option an argument names, value after "=" or not, if any.
const ToolkitOption* FindToolkitOption(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto found =
        std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                     [name](const ToolkitOption& option) { return option.name == name; });
    return found == kToolkitOptions.end() ? nullptr : &*found;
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
                    return UsageError("--format needs a value: text, json or csv.");
                }
                value = arguments[++at];
            } else {
                value = argument.substr(9);
            }
            if (value != "text" && value != "json" && value != "csv") {
                return UsageError("unknown format '" + value + "': use text, json or csv.");
            }
            parsed.format = value == "json"  ? ReportFormat::Json
                            : value == "csv" ? ReportFormat::Csv
                                             : ReportFormat::Text;
            formatGiven = true;
        } else if (const ToolkitOption* option = FindToolkitOption(argument)) {
            const std::size_t equals = argument.find('=');
            if (equals != std::string::npos &&
                option->value != ToolkitValue::NextArgumentOrAfterEquals) {
                return UsageError("unknown option '" + argument + "': -" +
                                  std::string(option->name) +
                                  (option->value == ToolkitValue::None
                                       ? " takes no value."
                                       : " takes its value as the next argument."));
            }
            parsed.toolkitArguments.push_back(argument);
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (option->value != ToolkitValue::None) {
                if (at + 1 == arguments.size()) {
                    return UsageError(argument + " needs a value.");
                }
                value = arguments[++at];
                parsed.toolkitArguments.push_back(value);
            }
            if (option->name == "platform") {
                parsed.toolkitPlatform = value;
            } else if (option->name == "display") {
                parsed.toolkitDisplay = value;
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
