#include "cli/report_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/letter_tally.h"
#include "cli/checked_inputs.h"
#include "cli/input_names.h"
#include "cli/parallel_count.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/terminal.h"
#include "import/file_alphabet_tally.h"
#include "import/file_pair_tally.h"
#include "import/file_tally.h"
#include "import/text_file_input.h"
#include "import/utf8_sequence.h"

#ifdef _WIN32
#include "cli/console_input.h"
#endif

namespace tallywick::cli {

namespace {

// Large enough that a read costs little next to counting it, small enough
// to stay in the cache.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Reads every input in pieces and hands them to a tally, and to a tally of
// its letter pairs when they are asked for.
class InputReader {
public:
    InputReader(ProgressLine& progress, bool countPairs)
        : progress_(progress), chunk_(kChunkBytes), countPairs_(countPairs) {}

    template <typename Tally>
    void Read(const std::string& name, Tally& tally) {
        std::optional<FilePairTally> pairs;
        if (countPairs_) {
            pairs.emplace();
        }
#ifdef _WIN32
        if (IsStandardInput(name) && IsConsole(stdin)) {
            ConsoleInput typed = ConsoleInput::StandardInput();
            ReadAll(typed, tally, pairs);
        } else
#endif
        {
            ShellInput input = IsStandardInput(name) ? ShellInput::StandardInput()
                                                     : ShellInput(PathFromUtf8(name));
            ReadAll(input, tally, pairs);
        }
        if (pairs) {
            const PairCounts ofInput = pairs->Finish();
            for (std::size_t index = 0; index < ofInput.size(); ++index) {
                pairs_[index] += ofInput[index];
            }
        }
    }

    // The pairs of every input read so far.
    const PairCounts& Pairs() const { return pairs_; }

private:
    template <typename Input, typename Tally>
    void ReadAll(Input& input, Tally& tally, std::optional<FilePairTally>& pairs) {
        while (const std::size_t read = input.Read(chunk_.data(), chunk_.size())) {
            const std::string_view piece(chunk_.data(), read);
            tally.Add(piece);
            if (pairs) {
                pairs->Add(piece);
            }
            progress_.AddBytesRead(read);
        }
    }

    ProgressLine& progress_;
    std::vector<char> chunk_;
    bool countPairs_;
    PairCounts pairs_{};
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
    InputReader reader(progress, countPairs);
    CountedText counted;
    counted.mode = mode;
    if (mode == LetterMode::AToZ) {
        for (const std::string& name : names) {
            current = name;
            FileTally tally;
            reader.Read(name, tally);
            tally.AddCountsTo(counted.counts.basic);
        }
        counted.characters = LetterTotal(counted.counts.basic) + counted.counts.basic[kMiscIndex];
    } else {
        CodePointCounts codePoints;
        for (const std::string& name : names) {
            current = name;
            FileAlphabetTally tally;
            reader.Read(name, tally);
            const FileCodePoints file = tally.Finish();
            codePoints.Add(file.codePoints);
            counted.characters += file.characters;
        }
        counted.counts = CountAlphabet(codePoints, mode);
    }
    counted.pairs = reader.Pairs();
    return counted;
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
