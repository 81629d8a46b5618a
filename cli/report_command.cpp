#include "cli/report_command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "analysis/failure.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/terminal.h"
#include "import/file_tally.h"
#include "import/text_file_input.h"

namespace tallywick::cli {

namespace {

// Large enough that a read costs little next to counting it, small enough
// to stay in the cache.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

bool IsStandardInput(const std::string& name) { return name == kStandardInputName; }

// Opens every named file once before any is read, so that a wrong name is
// told at once rather than after the others have been counted. `current`
// follows the input at hand, for the message if one fails.
void CheckInputsOpen(const std::vector<std::string>& names, std::string& current) {
    for (const std::string& name : names) {
        current = name;
        if (!IsStandardInput(name)) {
            OpenFileForReading(PathFromUtf8(name));
        }
    }
}

// The bytes all inputs hold, when that is known: not for standard input.
std::optional<std::uint64_t> TotalBytes(const std::vector<std::string>& names) {
    std::uint64_t total = 0;
    for (const std::string& name : names) {
        std::error_code error;
        const std::uintmax_t size =
            IsStandardInput(name) ? 0 : std::filesystem::file_size(PathFromUtf8(name), error);
        if (IsStandardInput(name) || error) {
            return std::nullopt;
        }
        total += size;
    }
    return total;
}

class InputCounter {
public:
    explicit InputCounter(ProgressLine& progress) : progress_(progress), chunk_(kChunkBytes) {}

    // Adds the counts of one input; the byte-order mark is looked for at
    // its start, as the import does for every file.
    void Count(const std::string& name, LetterCounts64& counts) {
        FileTally tally;
        if (IsStandardInput(name)) {
            AddAll(std::cin, tally);
        } else {
            std::ifstream file = OpenFileForReading(PathFromUtf8(name));
            AddAll(file, tally);
        }
        tally.AddCountsTo(counts);
    }

private:
    void AddAll(std::istream& input, FileTally& tally) {
        while (const std::size_t read = ReadChunk(input, chunk_.data(), chunk_.size())) {
            tally.Add(std::string_view(chunk_.data(), read));
            progress_.AddBytesRead(read);
        }
    }

    ProgressLine& progress_;
    std::vector<char> chunk_;
};

bool WriteAll(const std::string& text) {
    UseBinaryMode(stdout);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace

int RunReport(const CommandLine& command) {
    UseBinaryMode(stdin);
    LetterCounts64 counts;
    std::string current;
    try {
        CheckInputsOpen(command.files, current);
        ProgressLine progress(IsTerminal(stderr) ? stderr : nullptr, TotalBytes(command.files));
        InputCounter counter(progress);
        for (const std::string& name : command.files) {
            current = name;
            counter.Count(name, counts);
        }
    } catch (const std::exception& exception) {
        const Failure failure = AsFailure(exception);
        std::fprintf(stderr, "tallywick: %s: %s\n",
                     IsStandardInput(current) ? "standard input" : current.c_str(), failure.what());
        return 2;
    }
    const std::string report =
        command.format == ReportFormat::Json ? JsonReport(counts) : TextReport(counts);
    if (!WriteAll(report)) {
        std::fputs("tallywick: the report could not be written.\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace tallywick::cli
