#include "ui/letters/analysed_letters.h"

#include <utility>

#include "analysis/language_verdict.h"

namespace tallywick::ui {

AnalysedLetters::AnalysedLetters(const LetterCounts& counts, QString text)
    : text_(std::move(text)) {
    counted_[static_cast<std::size_t>(LetterMode::AToZ)] = AlphabetCounts{Widened(counts), {}};
}

const AlphabetCounts& AnalysedLetters::Counted(LetterMode mode) {
    std::optional<AlphabetCounts>& counted = counted_[static_cast<std::size_t>(mode)];
    if (!counted) {
        if (!codePoints_) {
            codePoints_ = TallyCodePoints(
                std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                    static_cast<std::size_t>(text_.size())));
        }
        counted = CountAndJudge(*codePoints_, mode).counts;
    }
    return *counted;
}

const PairsAndTriples& AnalysedLetters::Pairs() {
    if (!pairs_) {
        pairs_ = std::make_unique<PairsAndTriples>(CountPairsAndTriples(
            std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                static_cast<std::size_t>(text_.size()))));
    }
    return *pairs_;
}

}  // namespace tallywick::ui
