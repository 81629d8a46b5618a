#pragma once

// Solving a simple substitution from a language's quadgrams: keys are
// climbed to, swap by swap, from many starts, each scored by how likely its
// plain text is four letters at a time; the likeliest key found, in the
// language whose text it reads likeliest as, wins. The same text always
// gives the same key.

#include <atomic>
#include <functional>
#include <optional>

#include "counting/letter_sequence.h"
#include "substitution/quadgram_model.h"
#include "substitution/special_keys.h"
#include "substitution/substitution_key.h"

namespace tallywick {

struct SubstitutionSolution {
    // Every cipher letter of the text decided (every letter where a rule
    // made the key); the others undecided.
    SubstitutionKey key;
    // The language whose quadgrams the key was found with; none where the
    // text has too few letters or no table reads it plausibly, and then the
    // key is the likeliest found, for what it is worth.
    const QuadgramTable* language = nullptr;
    // How the plain text's quadgrams score against the language's own
    // text, in nats a quadgram: near 0 for prose of the language, far
    // below for anything else.
    double fit = 0;
    std::optional<SpecialKey> special;
    // Stopped before the search was done: the best key so far, or none
    // (every letter undecided) where no climb had ended.
    bool stopped = false;
};

struct SolveRequest {
    // Cipher letters whose plain letter is decided here are kept as they
    // are; the others are solved.
    SubstitutionKey locked;
    // Every language with a table, where none is named.
    const QuadgramModel* language = nullptr;
    // Called now and then with the share of the work done, 0 to 1.
    std::function<void(double)> progress;
    // Read now and then: once true, the best key so far is returned.
    const std::atomic<bool>* stop = nullptr;
};

// Letters a text needs before a solution is looked for: below it, a
// language's quadgrams fit a great many keys.
inline constexpr int kLettersToSolve = 40;

// `words` as letter_sequence.h makes it, with its word breaks. Where the
// breaks look like a text's words, not groups of five or none, they are a
// clue: the quadgrams are those of words and the breaks between them.
SubstitutionSolution SolveSubstitution(const LetterSequence& words,
                                       const SolveRequest& request = {});

}  // namespace tallywick
