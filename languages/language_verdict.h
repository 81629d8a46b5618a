#pragma once

// The verdict on a text's language: named only when the text plausibly is
// that language and no other comes close, said to be too close to tell
// between two, or none; counting every letter, a text of several scripts
// gets their shares instead.

#include <optional>
#include <vector>

#include "counting/alphabet_counts.h"
#include "counting/code_point_tally.h"
#include "counting/script_shares.h"
#include "languages/language_comparison.h"

namespace tallywick {

enum class Verdict {
    // Fewer than kLettersToCompare letters.
    TooFewLetters,
    // Nearly all letters are of one script that no reference alphabet has.
    OtherScript,
    // Counting every letter, no script holds nearly all of them.
    MixedScripts,
    // The closest language is far off: a ciphertext, random letters, codes.
    NoneFits,
    // The text fits the closest language, but the runner-up nearly as well.
    TooClose,
    Named,
};

struct LanguageVerdict {
    Verdict verdict = Verdict::TooFewLetters;
    // The likeliest language, for NoneFits, TooClose and Named.
    std::optional<LanguageMatch> closest;
    // The next likeliest, for TooClose.
    const LanguageProfile* runnerUp = nullptr;
    // The letters by script, most first, for MixedScripts and OtherScript.
    std::vector<ScriptShare> scripts;

    // The language named, if any.
    std::optional<LanguageMatch> Named() const {
        return verdict == Verdict::Named ? closest : std::nullopt;
    }
};

// Whether a text of this many letters with this statistic against its
// likeliest language plausibly is that language: prose stays below a bound
// that grows slowly with its length, while ciphertexts, random letters and
// lists of codes lie far beyond it.
bool FitsLanguage(double deviance, std::int64_t letters, LetterMode mode);

LanguageVerdict JudgeLanguage(const AlphabetCounts& counts, LetterMode mode);

// The language named, if any.
std::optional<LanguageMatch> FittingLanguage(const AlphabetCounts& counts, LetterMode mode);

struct JudgedLetters {
    AlphabetCounts counts;
    LanguageVerdict verdict;
};

// Counts of common case judged; counting every letter, those whose likeliest
// language is Turkish are paired by Turkish case instead, and judged again
// that way, each language against its shares by that case.
JudgedLetters JudgeInItsCase(const AlphabetCounts& counts, LetterMode mode);

// The letters counted the given way and judged in their case.
JudgedLetters CountAndJudge(const CodePointCounts& codePoints, LetterMode mode);

}  // namespace tallywick
