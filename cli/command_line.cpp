/*
 * Parses the arguments after the program's name into a CommandLine: its action, files, format,
 * letter mode, jobs and key, with the toolkit's options set apart. The arguments are walked once,
 * in order. Help and version end the walk at once, and so does a bad value, as a usage error.
 * Which options go together is judged only after the walk. With no action named, the action stays
 * OpenWindow.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "substitution/substitution_key.h"

namespace tallywick::cli {

namespace {

// The window toolkit's own options as Qt 6.4 takes them from argv, each
// with one dash or two. Qt passes over any other form (-platform=xcb,
// ---reverse, -sync) without a word, so those are refused here.
enum class ToolkitValue { None, NextArgument, NextArgumentOrAfterEquals };

// One toolkit option: its name without the dashes, and how its value, if any, is given.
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
    // Only arguments starting with a dash come here, so there is always a dash to drop;
    // "-platform" and "--platform" both give "platform".
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    // The name is everything before the first '=', or the whole argument if there is none:
    // "-style=fusion" looks up "style". Whether '=' is allowed is judged later.
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto found =
        std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                     [name](const ToolkitOption& option) { return option.name == name; });
    return found == kToolkitOptions.end() ? nullptr : &*found;
}

// The report's options that take a value, as "--format json" or
// "--format=json", with the values each takes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kValuedOptions = {{
    {"--format", "text, json or csv"},
    {"--letters", "az, all or folded"},
    {"--jobs", "a whole number from 1 to 1024"},
    {"--key", "a word of letters A-Z, or 26 letters each once ('?' where undecided)"},
}};

// The number of --jobs, if the value is one.
std::optional<unsigned> JobsNumber(const std::string& value) {
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    // from_chars refuses an empty value, a sign and a number too large for unsigned. The end check
    // refuses trailing text, so "4x" and "8 " fail, and "0" and "2000" fall outside the range.
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > 1024) {
        return std::nullopt;
    }
    return jobs;
}

std::optional<std::string_view> ValuedOptionName(std::string_view argument) {
    for (const auto& [name, values] : kValuedOptions) {
        // Either an exact match or the name followed at once by '=': "--format=csv" matches
        // "--format", while "--formats" matches nothing and ends as an unknown option.
        if (argument == name ||
            (argument.starts_with(name) && argument.substr(name.size()).starts_with('='))) {
            return name;
        }
    }
    return std::nullopt;
}

std::string_view ValuesOf(std::string_view name) {
    for (const auto& [option, values] : kValuedOptions) {
        if (option == name) {
            return values;
        }
    }
    return {};
}

// "/?" asks for help everywhere: no one names a file so. Where options
// start with a slash too, "/x" is one, while a name with a further slash,
// a backslash, a dot or a colon is a path.
bool IsOption(std::string_view argument, SlashOptions slashOptions) {
    // A lone "-" for standard input and a lone "/" are shorter than two characters, so they are
    // always names, never options.
    if (argument.size() < 2) {
        return false;
    }
    // Any longer argument starting with a dash is an option, so a file named "-x" has to come
    // after "--".
    if (argument[0] == '-' || argument == "/?") {
        return true;
    }
    // Where slash options are taken, "/s" and even "/tmp" are options, while "/tmp/x", "/a.txt"
    // and "/c:" are paths. Elsewhere only "/?" is an option.
    return slashOptions == SlashOptions::Taken && argument[0] == '/' &&
           argument.find_first_of("/\\.:", 1) == std::string_view::npos;
}

CommandLine UsageError(std::string problem) {
    CommandLine wrong;
    wrong.action = Action::UsageError;
    wrong.problem = std::move(problem);
    return wrong;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, SlashOptions slashOptions) {
    CommandLine parsed;
    // Each action option only sets its flag here. Which ones go together is judged after every
    // argument has been seen, so their order does not matter.
    bool report = false;
    bool sum = false;
    bool decipher = false;
    // The last option given that only a report takes, and the last that a
    // report or a sum takes.
    std::string reportOption;
    std::string outputOption;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // After "--", every argument is a file name, "--help" and "-" alike.
        if (optionsEnded || !IsOption(argument, slashOptions)) {
            parsed.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h" || argument == "/?") {
            // Help and version return at once, so later arguments are not checked: "--help
            // --bogus" gives help, while "--bogus --help" stops at the unknown option first.
            parsed.action = Action::Help;
            return parsed;
        } else if (argument == "--version" || argument == "-V") {
            parsed.action = Action::Version;
            return parsed;
        } else if (argument == "--report") {
            report = true;
        } else if (argument == "--sum") {
            sum = true;
        } else if (argument == "--decipher") {
            decipher = true;
        } else if (const std::optional<std::string_view> name = ValuedOptionName(argument)) {
            std::string value;
            if (argument == *name) {
                if (at + 1 == arguments.size()) {
                    return UsageError(std::string(*name) +
                                      " needs a value: " + std::string(ValuesOf(*name)) + ".");
                }
                // The next argument is taken as the value whatever it looks like: "--format
                // --json" gives the value "--json", which is refused below as an unknown format.
                value = arguments[++at];
            } else {
                value = argument.substr(name->size() + 1);
            }
            if (*name == "--format") {
                if (value != "text" && value != "json" && value != "csv") {
                    return UsageError("unknown format '" + value + "': use " +
                                      std::string(ValuesOf(*name)) + ".");
                }
                parsed.format = value == "json"  ? ReportFormat::Json
                                : value == "csv" ? ReportFormat::Csv
                                                 : ReportFormat::Text;
                outputOption = std::string(*name);
            } else if (*name == "--key") {
                // A key is either a nonempty word of ASCII letters or text that
                // SubstitutionKeyOfText accepts. It is kept as written, and which of the two it is
                // gets decided again at deciphering.
                const bool word = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                });
                if (!word && !SubstitutionKeyOfText(value)) {
                    return UsageError("--key takes " + std::string(ValuesOf(*name)) + ", not '" +
                                      value + "'.");
                }
                parsed.key = value;
            } else if (*name == "--jobs") {
                const std::optional<unsigned> jobs = JobsNumber(value);
                if (!jobs) {
                    return UsageError("--jobs takes " + std::string(ValuesOf(*name)) + ", not '" +
                                      value + "'.");
                }
                parsed.jobs = *jobs;
                reportOption = std::string(*name);
            } else {
                const std::optional<LetterMode> mode = LetterModeNamed(value);
                if (!mode) {
                    return UsageError("unknown way of counting letters '" + value + "': use " +
                                      std::string(ValuesOf(*name)) + ".");
                }
                parsed.letters = *mode;
                reportOption = std::string(*name);
            }
        } else if (const ToolkitOption* option =
                       argument[0] == '-' ? FindToolkitOption(argument) : nullptr) {
            const std::size_t equals = argument.find('=');
            // '=' is allowed only for options that take their value after it. "-platform=xcb" and
            // "-reverse=1" are refused here rather than handed to a toolkit that would pass over
            // them.
            if (equals != std::string::npos &&
                option->value != ToolkitValue::NextArgumentOrAfterEquals) {
                return UsageError("unknown option '" + argument + "': -" +
                                  std::string(option->name) +
                                  (option->value == ToolkitValue::None
                                       ? " takes no value."
                                       : " takes its value as the next argument."));
            }
            // The option goes to the toolkit as given, followed by its value when that is the next
            // argument, so the pair keeps its order.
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
    // The flags add as 0 or 1, so this holds when two or three actions are named.
    if (report + sum + decipher > 1) {
        return UsageError(
            "--report counts texts, --sum adds reports and --decipher deciphers a text: give one "
            "of them.");
    }
    // These checks run after the walk, so an option is judged the same whether it comes before or
    // after its action. The first check that fails is the one reported.
    if (!parsed.key.empty() && !decipher) {
        return UsageError("--key goes with --decipher.");
    }
    if (!reportOption.empty() && !report) {
        return UsageError(reportOption + " goes with --report.");
    }
    if (!outputOption.empty() && !report && !sum) {
        return UsageError(outputOption + " goes with --report or --sum.");
    }
    if (report || sum || decipher) {
        parsed.action = report ? Action::Report : sum ? Action::Sum : Action::Decipher;
        if (parsed.files.empty()) {
            parsed.files.push_back(kStandardInputName);
        }
    } else if (std::find(parsed.files.begin(), parsed.files.end(), kStandardInputName) !=
               parsed.files.end()) {
        return UsageError(
            "standard input (-) can be read with --report, --sum or --decipher only.");
    }
    return parsed;
}

}  // namespace tallywick::cli
