#include "text/one_line.h"

#include <cstdint>

#include "text/utf8_sequence.h"

namespace tallywick {

namespace {

// A control character as a visible escape: \t, \n and \r as in C, any
// other as \xHH (\x1b).
void AppendEscape(std::string& line, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
}

}  // namespace

// Every control character is escaped, so that a text can neither break the
// line nor send the terminal a command. That is every byte below 0x20 and DEL, a C1
// control (U+0080 to U+009F) as its two UTF-8 bytes, and every byte outside
// valid UTF-8, which a terminal taking eight-bit controls would obey (0x9B
// starts a command there, 0x85 breaks the line). A backslash stays as it
// is, so that a Windows path reads as typed.
std::string OneLine(std::string_view text) {
    const auto* at = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* const end = at + text.size();
    std::string line;
    while (at != end) {
        const int length = Utf8SequenceLength(at, end);
        const bool control = length == 1 ? (*at < 0x20 || *at == 0x7F)
                                         : (length == 2 && at[0] == 0xC2 && at[1] <= 0x9F);
        if (length <= 0) {
            AppendEscape(line, *at++);
        } else if (control) {
            for (int k = 0; k < length; ++k) {
                AppendEscape(line, *at++);
            }
        } else {
            line.append(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
            at += length;
        }
    }
    return line;
}

}  // namespace tallywick
