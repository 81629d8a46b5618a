/*
 * Makes one CountInput for each name, in the names' order, holding the byte range to count where
 * that is known without reading, and adds the ranges up once every one is known. A named file's
 * range runs from zero to the size LookAtNamedInput gives; standard input's range is known only
 * when it is a regular file.
 */
#include "cli/checked_inputs.h"

#include "cli/input_names.h"
#include "files/text_file_input.h"
#include "text/failed_input.h"

namespace tallywick::cli {

std::vector<CountInput> CheckInputs(const std::vector<std::string>& names) {
    std::vector<CountInput> inputs;
    inputs.reserve(names.size());
    bool standardInputNamed = false;
    for (const std::string& name : names) {
        CountInput& input = inputs.emplace_back(CountInput{name, std::nullopt, false});
        if (!IsStandardInput(name)) {
            if (const auto size =
                    OnInput(name, [&] { return LookAtNamedInput(PathFromUtf8(name)); })) {
                input.bytes = FilePart{0, *size};
            }
        } else if (standardInputNamed) {
            // Standard input is read once, at its first naming, so every later naming counts no
            // bytes.
            input.readBefore = true;
            input.bytes = FilePart{0, 0};
        } else if (const auto file = ShellInput::StandardInput().AsRegularFile()) {
            input.bytes = FilePart{file->position, file->position + file->size};
        }
        standardInputNamed = standardInputNamed || IsStandardInput(name);
    }
    return inputs;
}

std::optional<std::uint64_t> TotalBytes(const std::vector<CountInput>& inputs) {
    std::uint64_t total = 0;
    for (const CountInput& input : inputs) {
        if (!input.bytes) {
            return std::nullopt;
        }
        total += input.bytes->end - input.bytes->begin;
    }
    return total;
}

}  // namespace tallywick::cli
