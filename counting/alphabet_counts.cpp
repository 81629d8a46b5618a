#include "counting/alphabet_counts.h"

#include <algorithm>
#include <array>
#include <map>

#include "counting/letter_tally.h"
#include "text/unicode_letters.h"

namespace tallywick {

namespace {

constexpr std::array<std::string_view, 3> kModeNames = {"az", "all", "folded"};

}  // namespace

std::string_view LetterModeName(LetterMode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

std::optional<LetterMode> LetterModeNamed(std::string_view name) {
    const auto* found = std::find(kModeNames.begin(), kModeNames.end(), name);
    if (found == kModeNames.end()) {
        return std::nullopt;
    }
    return static_cast<LetterMode>(found - kModeNames.begin());
}

std::int64_t AlphabetCounts::LetterTotal() const {
    std::int64_t total = tallywick::LetterTotal(basic);
    for (const OtherLetter& other : others) {
        total += other.count;
    }
    return total;
}

std::int64_t AlphabetCounts::CountOf(char32_t letter) const {
    if (letter >= U'A' && letter <= U'Z') {
        return basic[LetterIndex(letter)];
    }
    const auto found = std::lower_bound(
        others.begin(), others.end(), letter,
        [](const OtherLetter& other, char32_t wanted) { return other.letter < wanted; });
    return found != others.end() && found->letter == letter ? found->count : 0;
}

char32_t ShownLetterOf(char32_t letter) {
    if (LetterIndex(letter) != kMiscIndex) {
        return letter & ~char32_t{0x20};
    }
    return ShownLetter(SimpleCaseFold(letter));
}

namespace {

constexpr char32_t kDottedCapitalI = U'\u0130';
constexpr char32_t kDotlessSmallI = U'\u0131';

// Adds `count` to a letter beyond A-Z, which stays in code point order and
// goes when it comes to 0.
void AddOther(std::vector<OtherLetter>& others, char32_t letter, std::int64_t count) {
    auto found = std::lower_bound(
        others.begin(), others.end(), letter,
        [](const OtherLetter& other, char32_t wanted) { return other.letter < wanted; });
    if (found == others.end() || found->letter != letter) {
        found = others.insert(found, {letter, 0});
    }
    found->count += count;
    if (found->count == 0) {
        others.erase(found);
    }
}

}  // namespace

AlphabetCounts CountAlphabet(const CodePointCounts& codePoints, LetterMode mode) {
    AlphabetCounts counts;
    std::map<char32_t, std::int64_t> others;
    codePoints.ForEach([&](char32_t code, std::int64_t count) {
        if (mode == LetterMode::AllLetters) {
            counts.smallDottedI += code == U'i' ? count : 0;
            counts.smallDotlessI += code == kDotlessSmallI ? count : 0;
        }
        const int index = LetterIndex(code);
        if (index != kMiscIndex) {
            counts.basic[index] += count;
        } else if (mode == LetterMode::AToZ || !IsLetter(code)) {
            counts.basic[kMiscIndex] += count;
        } else if (mode == LetterMode::AllLetters) {
            const char32_t shown = ShownLetterOf(code);
            if (LetterIndex(shown) != kMiscIndex) {
                counts.basic[LetterIndex(shown)] += count;  // ſ folds to s
            } else {
                others[shown] += count;
            }
        } else {
            const std::u32string spelling = AccentFolded(code);
            for (const char32_t letter : spelling) {
                counts.basic[LetterIndex(letter)] += count;
            }
            if (spelling.empty()) {
                counts.basic[kMiscIndex] += count;
            }
        }
    });
    for (const auto& [letter, count] : others) {
        counts.others.push_back({letter, count});
    }
    return counts;
}

AlphabetCounts InLetterCase(const AlphabetCounts& counts, LetterCase letterCase) {
    if (counts.letterCase == letterCase) {
        return counts;
    }
    AlphabetCounts paired = counts;
    paired.letterCase = letterCase;
    const int i = LetterIndex(U'I');
    const std::int64_t dotted = counts.smallDottedI;
    const std::int64_t dotless = counts.smallDotlessI;
    if (letterCase == LetterCase::Turkish) {
        paired.basic[i] += dotless - dotted;
        AddOther(paired.others, kDotlessSmallI, -dotless);
        AddOther(paired.others, kDottedCapitalI, dotted);
    } else {
        paired.basic[i] += dotted - dotless;
        AddOther(paired.others, kDotlessSmallI, dotless);
        AddOther(paired.others, kDottedCapitalI, -dotted);
    }
    return paired;
}

AlphabetCounts FoldedIntoAToZ(const AlphabetCounts& counts) {
    AlphabetCounts folded{counts.basic, {}};
    for (const OtherLetter& other : counts.others) {
        const std::u32string spelling = AccentFolded(other.letter);
        for (const char32_t letter : spelling) {
            folded.basic[LetterIndex(letter)] += other.count;
        }
        if (spelling.empty()) {
            folded.basic[kMiscIndex] += other.count;
        }
    }
    return folded;
}

}  // namespace tallywick
