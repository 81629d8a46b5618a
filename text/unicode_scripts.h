#pragma once

// Which writing system a letter belongs to, by Unicode's Script property.
// How the letters of a text divide among the scripts is in
// counting/script_shares.h.

#include <string_view>

namespace tallywick {

// The script's Unicode name with blanks for underscores ("Latin", "Greek",
// "Old Italic"); "Common" for a letter the table does not list.
std::string_view ScriptOf(char32_t letter);

}  // namespace tallywick
