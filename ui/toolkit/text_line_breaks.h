#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallywick::ui {

// The text box holds every line break as CR LF, the way the analysis reads
// them: CR LF, a lone CR, a lone LF, U+2028 and U+2029 each become one.

// Told how many of how many characters a long pass has done; false stops it.
using PieceTaken = std::function<bool(std::size_t taken, std::size_t total)>;

// Where each line of a text starts, its line breaks already CR LF.
std::vector<std::uint64_t> LineStartsOf(std::u16string_view text);

// A text with its line breaks made CR LF.
std::u16string WithCrLf(std::u16string_view text);

// The same, where the text lies, and where each of its lines then starts:
// one pass, which tells `taken` how far it got now and then. Nothing when
// `taken` stopped it, the text then unchanged.
std::optional<std::vector<std::uint64_t>> MakeCrLf(std::u16string& text, const PieceTaken& taken);

}  // namespace tallywick::ui
