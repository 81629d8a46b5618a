#include "cli/input_names.h"

#include <cstdio>
#include <cstring>

#include "files/text_file_input.h"
#include "text/failure.h"

namespace tallywick::cli {

ShellInput OpenNamedInput(const std::string& name) {
    return IsStandardInput(name) ? ShellInput::StandardInput() : ShellInput(PathFromUtf8(name));
}

std::string ContentsOfNamedInput(const std::string& name) {
    ShellInput input = OpenNamedInput(name);
    std::string contents;
    char buffer[1 << 16];
    while (const std::size_t read = input.Read(buffer, sizeof buffer)) {
        contents.append(buffer, read);
    }
    return contents;
}

std::string OneLineName(const std::string& name) {
    return IsStandardInput(name) ? "standard input" : OneLine(name);
}

std::string FailureText(const std::exception& exception) {
    std::string text = AsFailure(exception).Description();
    if (const auto* input = dynamic_cast<const InputFailure*>(&exception)) {
        text += std::string(" (") + std::strerror(input->SystemError()) + ")";
    }
    return text;
}

void ToldOutOfMemory() {
    constexpr std::string_view kOutOfMemory = failures::kOutOfMemory.description;
    std::fprintf(stderr, "tallywick: %.*s\n", static_cast<int>(kOutOfMemory.size()),
                 kOutOfMemory.data());
}

}  // namespace tallywick::cli
