#include "ui/letters/analysed_letters.h"

#include <utility>

namespace tallywick::ui {

AnalysedLetters::AnalysedLetters(const LetterCounts& counts, QString text)
    : text_(std::move(text)) {
    judged_[static_cast<std::size_t>(LetterMode::AToZ)] =
        JudgeInItsCase(AlphabetCounts{Widened(counts), {}}, LetterMode::AToZ);
}

const JudgedLetters& AnalysedLetters::Judged(LetterMode mode) {
    std::optional<JudgedLetters>& judged = judged_[static_cast<std::size_t>(mode)];
    if (!judged) {
        if (!codePoints_) {
            codePoints_ = TallyCodePoints(
                std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                    static_cast<std::size_t>(text_.size())));
        }
        judged = CountAndJudge(*codePoints_, mode);
    }
    return *judged;
}

const PairsAndTriples& AnalysedLetters::Pairs() {
    if (!pairs_) {
        pairs_ = std::make_unique<PairsAndTriples>(CountPairsAndTriples(
            std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                static_cast<std::size_t>(text_.size()))));
    }
    return *pairs_;
}

const LetterSequence& AnalysedLetters::Sequence() {
    if (!sequence_) {
        sequence_ = SequenceOf(std::u16string_view(reinterpret_cast<const char16_t*>(text_.utf16()),
                                                   static_cast<std::size_t>(text_.size())));
    }
    return *sequence_;
}

const CipherReading& AnalysedLetters::Reading() {
    if (!reading_) {
        reading_ = ReadCipher(Counted(LetterMode::AToZ).basic, &Pairs().pairs, Sequence());
    }
    return *reading_;
}

}  // namespace tallywick::ui
