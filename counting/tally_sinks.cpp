/*
 * Merges the tallies of a text's parts and reads out their counts. Letter counts come from byte
 * tallies. Code-point counts are normalised or, for code page 1252, rebuilt from the bytes as fed.
 * Pair counts are carried along with the letter sequence of every part, to be joined in order.
 */
#include "counting/tally_sinks.h"

#include "counting/letter_tally.h"

namespace tallywick {

void LetterSink::Merge(const LetterSink& other) { bytes_.Merge(other.bytes_); }

void LetterSink::AddCountsTo(LetterCounts64& counts, std::int64_t characters) const {
    std::int64_t letters = 0;
    for (int code = 0; code < 128; ++code) {
        const int index = LetterIndex(static_cast<char32_t>(code));
        if (index == kMiscIndex) {
            continue;
        }
        const std::int64_t count = bytes_.Of(static_cast<std::uint8_t>(code));
        counts[index] += count;
        letters += count;
    }
    // Misc is whatever of the characters was not a letter A-Z: with 10 characters and 7 letters,
    // it gains 3.
    counts[kMiscIndex] += characters - letters;
}

void AlphabetSink::Merge(AlphabetSink& other) {
    // The part's ASCII as fed is kept apart for a code page 1252 Finish. Its normalised counts,
    // and those it had merged, go into merged_.
    const std::array<std::int64_t, 0x80> ascii = other.codePoints_.AsciiFed();
    for (std::size_t code = 0; code < ascii.size(); ++code) {
        mergedAscii_[code] += ascii[code] + other.mergedAscii_[code];
    }
    merged_.Add(other.codePoints_.Finish());
    merged_.Add(other.merged_);
}

CodePointCounts AlphabetSink::Finish() {
    if (windows1252_) {
        // Each byte is a character, already in normal form: the counts are
        // the bytes as fed, before any combined.
        CodePointCounts counts;
        const std::array<std::int64_t, 0x80> ascii = codePoints_.AsciiFed();
        for (std::size_t byte = 0; byte < 0x100; ++byte) {
            // Bytes below 0x80 come from the tally as fed plus the parts merged. Bytes from 0x80
            // up come from the counts given to AsWindows1252.
            counts.Add(Windows1252Character(static_cast<std::uint8_t>(byte)),
                       byte < 0x80 ? ascii[byte] + mergedAscii_[byte] : highBytes_[byte - 0x80]);
        }
        return counts;
    }
    CodePointCounts counts = codePoints_.Finish();
    counts.Add(merged_);
    return counts;
}

void PairSink::Merge(PairSink& other) {
    const PairCounts counts = other.Counts();
    for (std::size_t index = 0; index < counts.size(); ++index) {
        merged_[index] += counts[index];
    }
    for (SequencePiece& piece : other.TakeSequence()) {
        mergedSequence_.push_back(std::move(piece));
    }
}

std::vector<SequencePiece> PairSink::TakeSequence() {
    std::vector<SequencePiece> pieces = std::move(mergedSequence_);
    // The part's own piece goes after those merged. JoinedInOrder sorts pieces by place, so their
    // order here does not matter.
    pieces.push_back({place_, sequence_.Take()});
    return pieces;
}

PairCounts PairSink::Counts() const {
    PairCounts counts = pairs_.Counts();
    for (std::size_t index = 0; index < counts.size(); ++index) {
        counts[index] += merged_[index];
    }
    return counts;
}

}  // namespace tallywick
