#pragma once

// Lines of eight-bit text as files hold them, each with a CR LF: code page
// 1252 lines that hold a valid UTF-8 sequence by chance, and UTF-8 lines
// with stray bytes. The decoding and the streaming tally read the same
// bytes.

#include <string_view>

namespace tallywick::samples {

// "Elle répondit : « la vérité »" with no-break spaces: é, no-break space
// and » end in E9 A0 BB, valid UTF-8 for one CJK character.
inline constexpr std::string_view kFrenchQuotes =
    "Elle r\xE9pondit\xA0: \xAB\xA0la v\xE9rit\xE9\xA0\xBB\r\n";
// "Mit freundlichem „Gruß“ aus München": ß“ is DF 93, valid UTF-8 for U+07D3.
inline constexpr std::string_view kGermanGreeting =
    "Mit freundlichem \x84Gru\xDF\x93 aus M\xFCnchen\r\n";
// "Au CAFÉ… on a déjà tout dit.": É… is C9 85, valid UTF-8 for Ʌ.
inline constexpr std::string_view kCafeEllipsis = "Au CAF\xC9\x85 on a d\xE9j\xE0 tout dit.\r\n";
// "Le café coûte 3€ à la gare" in UTF-8 but for a code page 1252 €.
inline constexpr std::string_view kUtf8WithAStrayByte =
    "Le caf\xC3\xA9 co\xC3\xBBte 3\x80 \xC3\xA0 la gare\r\n";
// "l'été et l'été", the first in UTF-8, the second in code page 1252: two
// valid sequences and two stray bytes.
inline constexpr std::string_view kAsManySequencesAsStrayBytes =
    "l'\xC3\xA9t\xC3\xA9 et l'\xE9t\xE9\r\n";

}  // namespace tallywick::samples
