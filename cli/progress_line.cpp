#include "cli/progress_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "cli/platform/terminal.h"

namespace tallywick::cli {

namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kWidestBar = 40;
// A bar narrower than this says too little to be worth its columns.
constexpr int kNarrowestBar = 8;
constexpr std::string_view kName = "tallywick: ";

std::string Digits(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Bar(double share, int width) {
    const int filled = static_cast<int>(share * width);
    std::string bar = "[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(width - filled), '.');
    bar += ']';
    return bar;
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes)
    : ProgressLine(terminal, totalBytes, [terminal] { return TerminalColumns(terminal); }) {}

ProgressLine::ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes,
                           Columns columns)
    : terminal_(terminal),
      totalBytes_(totalBytes),
      columns_(std::move(columns)),
      nextDraw_(Clock::now() + kQuietStart) {}

ProgressLine::~ProgressLine() {
    if (drawnWidth_ > 0) {
        // A terminal narrowed since then has cut the line to its new width.
        std::fprintf(terminal_, "\r%*s\r", std::min(drawnWidth_, Room()), "");
        std::fflush(terminal_);
    }
}

void ProgressLine::AddBytesRead(std::uint64_t bytes) {
    bytesRead_ += bytes;
    if (terminal_ == nullptr) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now >= nextDraw_) {
        nextDraw_ = now + kRedrawEvery;
        Draw();
    }
}

int ProgressLine::Room() const {
    // A character in the last column makes most terminals wrap the next one.
    return std::max(0, columns_() - 1);
}

std::string ProgressLine::Text(int room) const {
    if (!totalBytes_ || *totalBytes_ == 0) {
        const std::string read = Digits(bytesRead_ / 1'000'000) + " MB read";
        const int named = static_cast<int>(kName.size() + read.size());
        return named <= room ? std::string(kName) + read : read;
    }
    const double share =
        std::min(1.0, static_cast<double>(bytesRead_) / static_cast<double>(*totalBytes_));
    const std::string percent = " " + Digits(static_cast<std::uint64_t>(share * 100)) + "%";
    const std::string ofTotal = percent + " of " + Digits(*totalBytes_ / 1'000'000) + " MB";
    // On a narrow terminal the name gives way first, then the total.
    struct Layout {
        std::string_view head;
        std::string_view tail;
    };
    for (const Layout& layout :
         std::array<Layout, 3>{{{kName, ofTotal}, {"", ofTotal}, {"", percent}}}) {
        const int barWidth = std::min(
            kWidestBar, room - static_cast<int>(layout.head.size() + layout.tail.size()) - 2);
        if (barWidth >= kNarrowestBar) {
            return std::string(layout.head) + Bar(share, barWidth) + std::string(layout.tail);
        }
    }
    return percent.substr(1);
}

void ProgressLine::Draw() {
    const int room = Room();
    std::string line = Text(room);
    // Blanks to the end cover what a longer line drawn before left there.
    line.resize(static_cast<std::size_t>(room), ' ');
    std::fprintf(terminal_, "\r%s", line.c_str());
    std::fflush(terminal_);
    drawnWidth_ = room;
}

}  // namespace tallywick::cli
