#pragma once

// Keys of a simple substitution that a rule makes, told from the letters a
// key has decided: Atbash (the alphabet reversed), an affine key (a letter
// x written as a x + b, modulo 26), and a keyword alphabet (a word's letters
// without repeats, then the rest of the alphabet in order).

#include <optional>
#include <string>
#include <vector>

#include "substitution/substitution_key.h"

namespace tallywick {

struct SpecialKey {
    enum class Kind { Atbash, Affine, Keyword };
    Kind kind = Kind::Affine;
    // Of an affine key; Atbash is a = 25, b = 25.
    int a = 1;
    int b = 0;
    // Of a keyword alphabet, its letters without repeats, "ZEBRAS".
    std::string keyword;
    // The whole key the rule makes, every letter decided.
    SubstitutionKey key;

    // "atbash", "affine 5,8", "keyword ZEBRAS".
    std::string Name() const;
};

// The rule that makes every letter the key has decided, where exactly one
// does and the decided letters are enough to be sure of it (eight at least,
// or the whole keyword and enough of the rest); none otherwise, and none
// for a key that leaves every letter as it is.
std::optional<SpecialKey> RecogniseSpecialKey(const SubstitutionKey& key);

// The key of x -> a x + b; a must be prime to 26.
SubstitutionKey AffineKey(int a, int b);

// Every affine key, Atbash's among them: a prime to 26, b any.
std::vector<SpecialKey> AffineKeys();

}  // namespace tallywick
