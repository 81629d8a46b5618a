#include "substitution/special_keys.h"

#include <algorithm>
#include <array>

namespace tallywick {

namespace {

// Letters a key must have decided before a rule is claimed for it: with
// fewer, a key found for a short text could fit a rule by chance.
constexpr int kDecidedForRule = 8;
// Letters after a keyword that must fit the rest of the alphabet in order.
constexpr int kFittingAfterKeyword = 5;
constexpr int kShortestKeyword = 3;

// The cipher letter of each plain letter, or kUndecided.
std::array<int, 26> CipherAlphabet(const SubstitutionKey& key) {
    std::array<int, 26> alphabet;
    alphabet.fill(SubstitutionKey::kUndecided);
    for (int cipher = 0; cipher < 26; ++cipher) {
        if (key.Decided(cipher)) {
            alphabet[static_cast<std::size_t>(key.PlainOf(cipher))] = cipher;
        }
    }
    return alphabet;
}

bool Fits(const SubstitutionKey& rule, const SubstitutionKey& key) {
    for (int cipher = 0; cipher < 26; ++cipher) {
        if (key.Decided(cipher) && key.PlainOf(cipher) != rule.PlainOf(cipher)) {
            return false;
        }
    }
    return true;
}

SubstitutionKey KeyOfAlphabet(const std::array<int, 26>& alphabet) {
    SubstitutionKey key;
    for (int plain = 0; plain < 26; ++plain) {
        key.Set(alphabet[static_cast<std::size_t>(plain)], plain);
    }
    return key;
}

// The keyword alphabet whose first `length` letters are the decided ones
// that start `alphabet`, the rest in order from A or from the keyword's
// last letter on; none where those letters are not all decided or a
// decided letter after them does not fit.
std::optional<SubstitutionKey> KeywordAlphabet(const std::array<int, 26>& alphabet, int length,
                                               bool fromLastLetter) {
    std::array<bool, 26> used{};
    std::array<int, 26> made{};
    for (int at = 0; at < length; ++at) {
        const int letter = alphabet[static_cast<std::size_t>(at)];
        if (letter == SubstitutionKey::kUndecided) {
            return std::nullopt;
        }
        used[static_cast<std::size_t>(letter)] = true;
        made[static_cast<std::size_t>(at)] = letter;
    }
    const int first = fromLastLetter ? made[static_cast<std::size_t>(length - 1)] + 1 : 0;
    int at = length;
    int fitting = 0;
    for (int step = 0; step < 26; ++step) {
        const int letter = (first + step) % 26;
        if (used[static_cast<std::size_t>(letter)]) {
            continue;
        }
        const int decided = alphabet[static_cast<std::size_t>(at)];
        if (decided != SubstitutionKey::kUndecided) {
            if (decided != letter) {
                return std::nullopt;
            }
            ++fitting;
        }
        made[static_cast<std::size_t>(at++)] = letter;
    }
    if (fitting < kFittingAfterKeyword) {
        return std::nullopt;
    }
    return KeyOfAlphabet(made);
}

std::optional<SpecialKey> KeywordKey(const SubstitutionKey& key) {
    const std::array<int, 26> alphabet = CipherAlphabet(key);
    // The shortest keyword that makes the alphabet: a longer one whose last
    // letters fall in order would make the same.
    for (int length = kShortestKeyword; length < 26 - kFittingAfterKeyword; ++length) {
        for (const bool fromLastLetter : {false, true}) {
            if (std::optional<SubstitutionKey> made =
                    KeywordAlphabet(alphabet, length, fromLastLetter)) {
                SpecialKey special{SpecialKey::Kind::Keyword, 1, 0, "", *made};
                for (int at = 0; at < length; ++at) {
                    special.keyword += static_cast<char>('A' + alphabet[static_cast<std::size_t>(at)]);
                }
                return special;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string SpecialKey::Name() const {
    switch (kind) {
        case Kind::Atbash:
            return "atbash";
        case Kind::Keyword:
            return "keyword " + keyword;
        case Kind::Affine:
            break;
    }
    return "affine " + std::to_string(a) + "," + std::to_string(b);
}

SubstitutionKey AffineKey(int a, int b) {
    std::array<int, 26> alphabet;
    for (int plain = 0; plain < 26; ++plain) {
        alphabet[static_cast<std::size_t>(plain)] = (a * plain + b) % 26;
    }
    return KeyOfAlphabet(alphabet);
}

std::vector<SpecialKey> AffineKeys() {
    std::vector<SpecialKey> keys;
    for (const int a : {1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25}) {
        for (int b = 0; b < 26; ++b) {
            const SpecialKey::Kind kind =
                a == 25 && b == 25 ? SpecialKey::Kind::Atbash : SpecialKey::Kind::Affine;
            keys.push_back({kind, a, b, "", AffineKey(a, b)});
        }
    }
    return keys;
}

std::optional<SpecialKey> RecogniseSpecialKey(const SubstitutionKey& key) {
    if (key.DecidedCount() < kDecidedForRule || Fits(AffineKey(1, 0), key)) {
        return std::nullopt;
    }
    static const std::vector<SpecialKey> affineKeys = AffineKeys();
    const auto fitting = std::find_if(affineKeys.begin(), affineKeys.end(),
                                      [&](const SpecialKey& rule) { return Fits(rule.key, key); });
    if (fitting != affineKeys.end()) {
        return *fitting;
    }
    return KeywordKey(key);
}

}  // namespace tallywick
