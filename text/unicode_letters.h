#pragma once

// What Unicode says of a single character, as the counting of every letter
// needs it: whether it is a letter, which letters are one letter in another
// case, how a letter is shown, and how its accents fold away. All of it
// comes from utf8proc's tables; none is written out here.

#include <cstddef>
#include <string>

namespace tallywick {

// Of general category L (Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t code);

// Unicode's simple case folding: one code point for one, so É and é, ẞ
// and ß, ς, σ and Σ are each one letter, while ß stays ß.
char32_t SimpleCaseFold(char32_t code);

// How a letter, given as its simple case folding, is shown: its capital
// where that capital folds to it alone (é -> É, σ -> Σ), otherwise as itself
// (ß, ŉ, and letters of scripts without case).
char32_t ShownLetter(char32_t folded);

// A letter's plain A-Z spelling in small letters: its compatibility
// decomposition with the marks dropped (é -> e, ǆ -> dž -> dz, ﬁ -> fi),
// or the usual spelling of a Latin letter that has none (ß -> ss, æ -> ae,
// ø -> o, þ -> th). Empty for a letter of another script.
std::u32string AccentFolded(char32_t letter);

// Whether a character is in Normalization Form C whatever stands around it:
// it is its own NFC, starts a new combining sequence, and never composes
// with the character before it. The text between two such characters can
// be normalised on its own.
bool IsNormalizationBoundary(char32_t code);

// A code point as UTF-8.
std::string Utf8Of(char32_t code);

// Appends the Normalization Form C of a short run of code points to out.
void AppendNfc(std::u32string_view codes, std::u32string& out);

}  // namespace tallywick
