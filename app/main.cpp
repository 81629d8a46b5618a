// Start-up: reads the command line and hands over to the window program or
// to the command line's report.

#include <cstdio>
#include <string>

#include "cli/command_line.h"
#include "cli/decipher_command.h"
#include "cli/help_text.h"
#include "cli/platform/terminal.h"
#include "cli/platform/utf8_arguments.h"
#include "cli/platform/wildcards.h"
#include "cli/report_command.h"
#include "cli/sum_command.h"
#include "report/report_output.h"

#ifdef TALLYWICK_HAS_WINDOWS
#include "app/window_program.h"
#endif
#ifdef TALLYWICK_STARTS_WINDOWED_PROGRAM
#include "app/windowed_program_start.h"
#endif

namespace {

int Print(std::FILE* stream, const std::string& text, int status) {
    using namespace tallywick::cli;
    return ShownInMessageBox(stream, text) || WriteAll(stream, text) ? status : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace tallywick::cli;
    CommandLine command = ParseCommandLine(Utf8Arguments(argc, argv));
    command.files = ExpandWildcards(command.files);
    if (command.action != Action::OpenWindow) {
        UseTheStartingConsole();
    }
    switch (command.action) {
        case Action::Help:
            return Print(stdout, HelpText(), 0);
        case Action::Version:
            return Print(stdout, VersionText(), 0);
        case Action::UsageError:
            return Print(stderr, "tallywick: " + command.problem + "\n" + UsageText(), 2);
        case Action::Report:
            return RunReport(command);
        case Action::Sum:
            return RunSum(command);
        case Action::Decipher:
            return RunDecipher(command);
        case Action::OpenWindow:
            break;
    }
#ifdef TALLYWICK_HAS_WINDOWS
    return tallywick::RunWindowProgram(argv[0], command);
#elif defined(TALLYWICK_STARTS_WINDOWED_PROGRAM)
    return tallywick::StartWindowedProgram(argv);
#else
    return Print(stderr,
                 "tallywick: the windows are not built into this program; "
                 "use --report to count files.\n",
                 1);
#endif
}
