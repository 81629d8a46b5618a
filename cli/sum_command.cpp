#include "cli/sum_command.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "cli/input_names.h"
#include "report/report_sum.h"

namespace tallywick::cli {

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
                OnInput(name, [&] { AddReports(total, ContentsOfNamedInput(name)); });
            }
            return SumReport(*std::move(total), command.format);
        },
        describe);
}

}  // namespace tallywick::cli
