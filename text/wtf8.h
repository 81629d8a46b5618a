#pragma once

// Windows names files in UTF-16 that may hold an unpaired surrogate. Such a
// name travels through the program's UTF-8 strings as generalised UTF-8
// (WTF-8), which writes a lone surrogate in its three-byte form, so that it
// reaches the open call exactly as the system gave it.

#include <string>
#include <string_view>

namespace tallywick {

// UTF-8 of the text, each unpaired surrogate in its three-byte form.
std::string Wtf8Of(std::u16string_view utf16);

// The UTF-16 that Wtf8Of gave; a byte outside any sequence becomes U+FFFD.
std::u16string Utf16OfWtf8(std::string_view wtf8);

}  // namespace tallywick
