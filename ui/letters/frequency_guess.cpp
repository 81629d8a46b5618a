#include "ui/letters/frequency_guess.h"

#include <algorithm>
#include <numeric>

namespace tallywick::ui {

namespace {

// 0..25 ordered by `more` (a stable sort: ties stay alphabetical).
template <typename More>
std::vector<int> LettersBy(More more) {
    std::vector<int> letters(kLetterCount);
    std::iota(letters.begin(), letters.end(), 0);
    std::stable_sort(letters.begin(), letters.end(), more);
    return letters;
}

}  // namespace

std::vector<int> CipherLettersByCount(const LetterCounts64& counts) {
    std::vector<int> letters =
        LettersBy([&](int a, int b) { return counts[a + 1] > counts[b + 1]; });
    std::erase_if(letters, [&](int letter) { return counts[letter + 1] == 0; });
    return letters;
}

std::vector<int> PlainLettersByShare(const LanguageProfile& language) {
    const AlphabetShares& shares = language.Shares(LetterMode::AToZ);
    const auto share = [&](int letter) {
        const auto found = shares.find(static_cast<char32_t>(U'A' + letter));
        return found == shares.end() ? 0.0 : found->second;
    };
    return LettersBy([&](int a, int b) { return share(a) > share(b); });
}

SubstitutionKey GuessedKey(const LetterCounts64& counts, const LanguageProfile& language,
                           const SubstitutionKey& locked) {
    SubstitutionKey key = locked;
    std::vector<int> free = PlainLettersByShare(language);
    std::erase_if(free,
                  [&](int plain) { return locked.CipherOf(plain) != SubstitutionKey::kUndecided; });
    auto plain = free.begin();
    for (const int cipher : CipherLettersByCount(counts)) {
        if (!locked.Decided(cipher)) {
            key.Set(cipher, *plain++);
        }
    }
    return key;
}

}  // namespace tallywick::ui
