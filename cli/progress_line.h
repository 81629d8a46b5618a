#pragma once

// A one-line progress bar on a terminal for work that takes a while: it
// appears only after half a second, redraws a few times a second, and is
// erased when the work ends, so short runs and logs see nothing of it.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace tallywick::cli {

class ProgressLine {
public:
    // Draws on `terminal`, or nowhere when it is null. totalBytes: how many
    // bytes the work reads, when that is known beforehand.
    ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void AddBytesRead(std::uint64_t bytes);

private:
    void Draw();

    using Clock = std::chrono::steady_clock;
    std::FILE* terminal_;
    std::optional<std::uint64_t> totalBytes_;
    std::uint64_t bytesRead_ = 0;
    Clock::time_point nextDraw_;
    bool drawn_ = false;
};

}  // namespace tallywick::cli
