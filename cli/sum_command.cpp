#include "cli/sum_command.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "cli/input_names.h"
#include "files/text_file_input.h"
#include "report/report_sum.h"

namespace tallywick::cli {

namespace {

// The text of a named input, whole.
std::string ContentsOf(const std::string& name) {
    ShellInput input = OpenNamedInput(name);
    std::string contents;
    char buffer[1 << 16];
    while (const std::size_t read = input.Read(buffer, sizeof buffer)) {
        contents.append(buffer, read);
    }
    return contents;
}

}  // namespace

int RunSum(const CommandLine& command) {
    // A refused report says why; a failure to read it is told as the
    // report's inputs are.
    const auto describe = [](const std::exception& exception) {
        return dynamic_cast<const ReportRefused*>(&exception) != nullptr
                   ? std::string(exception.what())
                   : FailureText(exception);
    };
    return WriteOrTell(
        [&] {
            std::optional<CountedText> total;
            for (const std::string& name : command.files) {
                OnInput(name, [&] { AddReports(total, ContentsOf(name)); });
            }
            return SumReport(*std::move(total), command.format);
        },
        describe);
}

}  // namespace tallywick::cli
