#pragma once

// The letters of a text counted one of three ways: A-Z alone as the result
// window counts them, every letter of any script, or accents folded into
// A-Z as a cipher student does before counting.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "counting/code_point_tally.h"
#include "counting/letter_counts.h"

namespace tallywick {

enum class LetterMode {
    // Only the 52 unaccented Latin letters are letters.
    AToZ,
    // A letter is a code point of category L; letters that differ only in
    // case are one letter.
    AllLetters,
    // Latin letters with marks count as their plain letters (é -> E,
    // ß -> SS); letters of other scripts are misc.
    AccentsFolded,
};

// "az", "all", "folded": the command line's names.
std::string_view LetterModeName(LetterMode mode);
std::optional<LetterMode> LetterModeNamed(std::string_view name);

// Which letters are one letter in two cases. Turkish pairs I with dotless ı
// and İ with i, where every other language pairs I with i.
enum class LetterCase {
    Common,
    Turkish,
};

struct OtherLetter {
    // As shown: the capital where one folds back to it (É), else the letter.
    char32_t letter;
    std::int64_t count;

    bool operator==(const OtherLetter&) const = default;
};

struct AlphabetCounts {
    // A-Z, and in kMiscIndex every character that is not counted as a letter.
    LetterCounts64 basic;
    // Every other letter that occurs, in code point order.
    std::vector<OtherLetter> others;
    // How the letters were paired by case, counting every letter.
    LetterCase letterCase = LetterCase::Common;
    // Counting every letter, how many are a small i and a small dotless ı:
    // what one pairing needs to become the other.
    std::int64_t smallDottedI = 0;
    std::int64_t smallDotlessI = 0;

    // The divisor of every share: the letters A-Z and the others.
    std::int64_t LetterTotal() const;
    // The count of a letter as shown (A, É); 0 for one that does not occur.
    std::int64_t CountOf(char32_t letter) const;
};

// The counts of the normalised code points, taken the given way, letters
// paired by common case.
AlphabetCounts CountAlphabet(const CodePointCounts& codePoints, LetterMode mode);

// Counts of every letter paired by the given case instead: by Turkish case,
// I holds I and ı, and İ holds İ and i.
AlphabetCounts InLetterCase(const AlphabetCounts& counts, LetterCase letterCase);

// Counts of every letter turned into counts with the accents folded, as
// CountAlphabet would give them that way: É as E, ß as SS, and letters of
// other scripts as misc.
AlphabetCounts FoldedIntoAToZ(const AlphabetCounts& counts);

// How a letter is shown: A-Z as itself, any other letter by ShownLetter of
// its simple case folding.
char32_t ShownLetterOf(char32_t letter);

}  // namespace tallywick
