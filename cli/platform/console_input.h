#pragma once

// What a person types at a Windows console, as UTF-8: read through the
// console's own wide reads, so that every character typed arrives whatever
// the console's code page, and ended as the input of every Windows console
// program is, by Ctrl+Z at the start of a line (then Enter).

#include <cstddef>
#include <string>

#include "counting/count_engine.h"

namespace tallywick::cli {

class ConsoleInput final : public InputSource {
public:
    // A console input handle, such as standard input's when it is a console.
    explicit ConsoleInput(void* console) : console_(console) {}
    static ConsoleInput StandardInput();

    // The next bytes typed, as many as fit or as a line gives; 0 at the end.
    // Raises an InputFailure 57 when the console cannot be read.
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    // Reads the next line into typed_; false at the end of the input.
    bool ReadLine();

    void* console_;
    std::string typed_;
    std::size_t handedOver_ = 0;
    bool atLineStart_ = true;
    bool ended_ = false;
    // The first half of a surrogate pair that the last read cut off.
    wchar_t heldUnit_ = 0;
};

}  // namespace tallywick::cli
