#pragma once

// A one-line progress bar on a terminal for work that takes a while: it
// appears only after half a second, redraws a few times a second, and is
// erased when the work ends, so short runs and logs see nothing of it. Each
// redraw fits the terminal's width of the moment and keeps out of its last
// column, so that the line never wraps onto a row the erase cannot reach.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace tallywick::cli {

class ProgressLine {
public:
    // How many columns the terminal is wide now.
    using Columns = std::function<int()>;

    // Draws on `terminal`, or nowhere when it is null, asking the terminal
    // for its width. totalBytes: how many bytes the work reads, when that is
    // known beforehand.
    ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes);
    ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes, Columns columns);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void AddBytesRead(std::uint64_t bytes);

private:
    void Draw();
    // The columns a line may take.
    int Room() const;
    // What the line says in `room` columns; longer only when even its
    // shortest form is, which the redraw then cuts.
    std::string Text(int room) const;

    using Clock = std::chrono::steady_clock;
    std::FILE* terminal_;
    std::optional<std::uint64_t> totalBytes_;
    Columns columns_;
    std::uint64_t bytesRead_ = 0;
    Clock::time_point nextDraw_;
    // The columns the last redraw covered, for the erase.
    int drawnWidth_ = 0;
};

}  // namespace tallywick::cli
