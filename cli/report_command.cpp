#include "cli/report_command.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "cli/checked_inputs.h"
#include "cli/input_names.h"
#include "cli/platform/terminal.h"
#include "cli/progress_line.h"
#include "counting/count_engine.h"
#include "files/text_file_input.h"
#include "languages/language_verdict.h"
#include "report/report_output.h"

#ifdef _WIN32
#include "cli/platform/console_input.h"
#endif

namespace tallywick::cli {

namespace {

std::unique_ptr<InputSource> OpenSource(const CountInput& input) {
#ifdef _WIN32
    // What a person types arrives through the console's own reads.
    if (IsStandardInput(input.name) && IsConsole(stdin)) {
        return std::make_unique<ConsoleInput>(ConsoleInput::StandardInput());
    }
#endif
    return std::make_unique<ShellInput>(OpenNamedInput(input.name));
}

// Each input has a tally of its own: its byte-order mark is looked for at
// its start, as the import does for every file, and no character combines
// across two inputs.
CountedText CountNamedInputs(const std::vector<std::string>& names, CountRequest request) {
    const std::vector<CountInput> inputs = CheckInputs(names);
    // Nothing is drawn while a person types: they are the slow part, and the
    // line would mix with what they type. One thread is more than they need.
    const bool typed = IsTerminal(stdin) &&
                       std::find_if(names.begin(), names.end(), IsStandardInput) != names.end();
    if (typed) {
        request.jobs = 1;
    }
    ProgressLine progress(IsTerminal(stderr) && !typed ? stderr : nullptr, TotalBytes(inputs));
    return ReportFigures(
        CountInputs(inputs, request, OpenSource,
                    [&progress](std::uint64_t bytes) { progress.AddBytesRead(bytes); }),
        request.mode);
}

}  // namespace

CountedText ReportFigures(const TextCounts& counts, LetterMode mode) {
    CountedText counted;
    counted.mode = mode;
    counted.characters = counts.characters;
    counted.pairs = counts.pairs;
    counted.sequence = counts.sequence;
    counted.counts.basic = counts.letters;
    if (mode != LetterMode::AToZ) {
        // Judged as it is counted: Turkish text is paired by its own case.
        counted.counts = CountAndJudge(counts.codePoints, mode).counts;
    }
    return counted;
}

int RunReport(const CommandLine& command) {
    UseBinaryMode(stdin);
    CountRequest request;
    request.mode = command.letters;
    // Pairs cost a second look at every byte: counted only where written.
    request.countPairs = command.format == ReportFormat::Json;
    request.jobs =
        command.jobs != 0 ? command.jobs : std::max(1u, std::thread::hardware_concurrency());
    return WriteOrTell(
        [&] { return Report(CountNamedInputs(command.files, request), command.format); });
}

}  // namespace tallywick::cli
