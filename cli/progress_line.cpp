#include "cli/progress_line.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tallywick::cli {

namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 40;
// Wide enough to cover the longest line drawn.
constexpr int kLineWidth = 72;

std::string Digits(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal, std::optional<std::uint64_t> totalBytes)
    : terminal_(terminal), totalBytes_(totalBytes), nextDraw_(Clock::now() + kQuietStart) {}

ProgressLine::~ProgressLine() {
    if (drawn_) {
        std::fprintf(terminal_, "\r%*s\r", kLineWidth, "");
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

void ProgressLine::Draw() {
    const std::uint64_t megabytes = bytesRead_ / 1'000'000;
    std::string line = "tallywick: ";
    if (totalBytes_ && *totalBytes_ > 0) {
        const double share =
            std::min(1.0, static_cast<double>(bytesRead_) / static_cast<double>(*totalBytes_));
        const int filled = static_cast<int>(share * kBarWidth);
        line += '[';
        line.append(static_cast<std::size_t>(filled), '#');
        line.append(static_cast<std::size_t>(kBarWidth - filled), '.');
        line += "] ";
        line += Digits(static_cast<std::uint64_t>(share * 100));
        line += "% of ";
        line += Digits(*totalBytes_ / 1'000'000);
        line += " MB";
    } else {
        line += Digits(megabytes) + " MB read";
    }
    line.resize(kLineWidth, ' ');
    std::fprintf(terminal_, "\r%s", line.c_str());
    std::fflush(terminal_);
    drawn_ = true;
}

}  // namespace tallywick::cli
