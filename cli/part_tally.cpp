#include "cli/part_tally.h"

#include "analysis/language_verdict.h"
#include "analysis/letter_tally.h"

namespace tallywick::cli {

CountedText Totals::Counted(LetterMode mode) const {
    CountedText counted;
    counted.mode = mode;
    counted.pairs = pairs;
    if (mode == LetterMode::AToZ) {
        counted.counts.basic = letters;
        counted.characters = LetterTotal(letters) + letters[kMiscIndex];
    } else {
        counted.counts = CountAndJudge(codePoints, mode).counts;
        counted.characters = characters;
    }
    return counted;
}

PartTally::PartTally(LetterMode mode, bool countPairs) {
    if (mode != LetterMode::AToZ) {
        letters_.emplace<FileAlphabetTally>();
    }
    if (countPairs) {
        pairs_.emplace();
    }
}

void PartTally::ContinueAfterALineFeed(const DetectedEncoding& mark) {
    std::visit([&](auto& letters) { letters.ContinueAfterALineFeed(mark); }, letters_);
    if (pairs_) {
        pairs_->ContinueAfterALineFeed(mark);
    }
}

void PartTally::Add(std::string_view piece) {
    std::visit([&](auto& letters) { letters.Add(piece); }, letters_);
    if (pairs_) {
        pairs_->Add(piece);
    }
}

void PartTally::Merge(PartTally& other) {
    std::visit(
        [&](auto& letters) {
            letters.Merge(std::get<std::decay_t<decltype(letters)>>(other.letters_));
        },
        letters_);
}

void PartTally::AddPairsTo(Totals& totals) {
    if (!pairs_) {
        return;
    }
    const PairCounts pairs = pairs_->Finish();
    const std::lock_guard lock(totals.mutex);
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        totals.pairs[index] += pairs[index];
    }
}

void PartTally::AddFileTo(Totals& totals) {
    if (auto* letters = std::get_if<FileTally>(&letters_)) {
        const std::lock_guard lock(totals.mutex);
        letters->AddCountsTo(totals.letters);
        return;
    }
    const FileCodePoints file = std::get<FileAlphabetTally>(letters_).Finish();
    const std::lock_guard lock(totals.mutex);
    totals.codePoints.Add(file.codePoints);
    totals.characters += file.characters;
}

}  // namespace tallywick::cli
