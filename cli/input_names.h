#pragma once

// How the command line names an input and its failure in a message.

#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/platform/terminal.h"
#include "files/text_file_input.h"
#include "text/failed_input.h"
#include "text/one_line.h"

namespace tallywick::cli {

inline bool IsStandardInput(const std::string& name) { return name == kStandardInputName; }

// The input of that name, "-" being standard input; raises as ShellInput
// does.
ShellInput OpenNamedInput(const std::string& name);

// The bytes of the input of that name, whole.
std::string ContentsOfNamedInput(const std::string& name);

// A name as OneLine writes it; "-" is "standard input".
std::string OneLineName(const std::string& name);

// The import's description of a failure to read; a generic one is followed
// by the system's own reason, "Path/File access error (Is a directory)".
std::string FailureText(const std::exception& exception);

// Runs `work`, which gives the text for standard output, and writes that
// text: exit status 0, or 1 when it cannot be written. A failure on the way
// is told as "tallywick: NAME: " and describe(failure), NAME being the input
// a FailedInput names, and nothing is written: exit status 2.
template <typename Work, typename Describe = decltype(&FailureText)>
int WriteOrTell(Work work, Describe describe = &FailureText);

// Tells on standard error that memory ran out, without making a string.
void ToldOutOfMemory();

template <typename Work, typename Describe>
int WriteOrTell(Work work, Describe describe) {
    std::string output;
    std::string name;
    try {
        try {
            output = work();
        } catch (const FailedInput& failed) {
            name = OneLineName(failed.Name()) + ": ";
            failed.RethrowFailure();
        }
    } catch (const std::bad_alloc&) {
        ToldOutOfMemory();
        return 2;
    } catch (const std::exception& exception) {
        WriteAll(stderr, "tallywick: " + name + describe(exception) + "\n");
        return 2;
    }
    return WriteAll(stdout, output) ? 0 : 1;
}

}  // namespace tallywick::cli
