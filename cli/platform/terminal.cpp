#include "cli/platform/terminal.h"

#include <cerrno>
#include <cstring>

namespace tallywick::cli {

namespace {

// Writes text whole, through the console's own write where the stream is a
// Windows console; gives the system's reason when that fails.
std::optional<std::string> Write(std::FILE* stream, std::string_view text) {
    UseBinaryMode(stream);
    if (IsConsole(stream)) {
        return WriteToConsole(stream, text);
    }
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
        std::fflush(stream) != 0) {
        return std::strerror(errno);
    }
    return std::nullopt;
}

}  // namespace

bool WriteAll(std::FILE* stream, const std::string& text) {
    if (const std::optional<std::string> failure = Write(stream, text)) {
        Write(stderr, "tallywick: write error: " + *failure + "\n");
        return false;
    }
    return true;
}

}  // namespace tallywick::cli
