#pragma once

// The letters of one analysis, each way of counting them: A-Z as the
// analysis counted them, and every letter or the accents folded counted
// from the analysed text on first request only, since they put the whole
// text in normal form (a text closest to Turkish by Turkish case);
// likewise its letter pairs and triples, and what they tell of a cipher.

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "counting/alphabet_counts.h"
#include "counting/letter_counts.h"
#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"
#include "languages/cipher_kind.h"
#include "languages/language_verdict.h"

namespace tallywick::ui {

class AnalysedLetters {
public:
    // The text as the analysis read it.
    AnalysedLetters(const LetterCounts& counts, QString text);

    // The letters counted the given way, and the verdict on their language.
    const JudgedLetters& Judged(LetterMode mode);
    const AlphabetCounts& Counted(LetterMode mode) { return Judged(mode).counts; }
    const PairsAndTriples& Pairs();
    // The letters A-Z in order, and what kind of cipher they, their counts
    // and pairs suggest.
    const LetterSequence& Sequence();
    const CipherReading& Reading();
    const QString& Text() const { return text_; }

private:
    QString text_;
    std::optional<CodePointCounts> codePoints_;
    std::array<std::optional<JudgedLetters>, 3> judged_;
    // Large: on the heap, and only once asked for.
    std::unique_ptr<PairsAndTriples> pairs_;
    std::optional<LetterSequence> sequence_;
    std::optional<CipherReading> reading_;
};

}  // namespace tallywick::ui
