#include "cli/report_command.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/checked_inputs.h"
#include "cli/input_names.h"
#include "cli/parallel_count.h"
#include "cli/part_tally.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/terminal.h"
#include "import/text_file_input.h"

#ifdef _WIN32
#include "cli/console_input.h"
#endif

namespace tallywick::cli {

namespace {

// Reads every input in pieces and hands them to its tally.
class InputReader {
public:
    explicit InputReader(ProgressLine& progress) : progress_(progress), chunk_(kChunkBytes) {}

    void Read(const std::string& name, PartTally& tally) {
#ifdef _WIN32
        if (IsStandardInput(name) && IsConsole(stdin)) {
            ConsoleInput typed = ConsoleInput::StandardInput();
            ReadAll(typed, tally);
            return;
        }
#endif
        ShellInput input = OpenNamedInput(name);
        ReadAll(input, tally);
    }

private:
    template <typename Input>
    void ReadAll(Input& input, PartTally& tally) {
        while (const std::size_t read = input.Read(chunk_.data(), chunk_.size())) {
            tally.Add(std::string_view(chunk_.data(), read));
            progress_.AddBytesRead(read);
        }
    }

    ProgressLine& progress_;
    std::vector<char> chunk_;
};

// Each input has a tally of its own: its byte-order mark is looked for at
// its start, as the import does for every file, and no character combines
// across two inputs.
CountedText CountInputs(const std::vector<std::string>& names, LetterMode mode, bool countPairs,
                        unsigned jobs, std::string& current) {
    const std::vector<CheckedInput> inputs = CheckInputs(names, current);
    // Nothing is drawn while a person types: they are the slow part, and the
    // line would mix with what they type.
    const bool typed = IsTerminal(stdin) &&
                       std::find_if(names.begin(), names.end(), IsStandardInput) != names.end();
    ProgressLine progress(IsTerminal(stderr) && !typed ? stderr : nullptr, TotalBytes(inputs));
    // A person typing is read as ever: one thread is more than they need.
    if (jobs > 1 && !typed) {
        CountRequest request;
        request.mode = mode;
        request.countPairs = countPairs;
        request.jobs = jobs;
        return CountInParallel(inputs, request, progress, current);
    }
    InputReader reader(progress);
    Totals totals;
    for (const std::string& name : names) {
        current = name;
        PartTally tally(mode, countPairs);
        reader.Read(name, tally);
        tally.AddPairsTo(totals);
        tally.AddFileTo(totals);
    }
    return totals.Counted(mode);
}

}  // namespace

int RunReport(const CommandLine& command) {
    UseBinaryMode(stdin);
    std::string current;
    // Pairs cost a second look at every byte: counted only where written.
    const bool countPairs = command.format == ReportFormat::Json;
    const unsigned jobs =
        command.jobs != 0 ? command.jobs : std::max(1u, std::thread::hardware_concurrency());
    return WriteOrTell(current, [&] {
        return Report(CountInputs(command.files, command.letters, countPairs, jobs, current),
                      command.format);
    });
}

}  // namespace tallywick::cli
