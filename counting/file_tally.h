#pragma once

// The letter counts of a file's bytes, fed in pieces of any size, without
// holding the file: decoded once (text_decoder.h), so the counts equal
// those of the file's decoded text, whether counted whole or in parts
// (TextTally).

#include <cstdint>
#include <string_view>

#include "counting/code_point_tally.h"
#include "counting/letter_counts.h"
#include "counting/tally_sinks.h"

namespace tallywick {

// The letters A-Z and misc.
class FileTally {
public:
    void Add(std::string_view bytes) { tally_.Add(bytes); }
    void ContinueAfterALineFeed(const DetectedEncoding& mark) {
        tally_.ContinueAfterALineFeed(mark);
    }
    void Merge(FileTally& other) { tally_.Merge(other.tally_); }
    // Adds the counts of the whole file to counts. Call once, at its end.
    void AddCountsTo(LetterCounts64& counts) {
        const DecodedText text = tally_.Finish();
        tally_.Get<LetterSink>().AddCountsTo(counts, text.characters);
    }

private:
    TextTally<LetterSink> tally_;
};

struct FileCodePoints {
    CodePointCounts codePoints;
    // The characters of the text as decoded, before normalisation.
    std::int64_t characters = 0;
};

// The letters of every alphabet, counted in Normalization Form C.
class FileAlphabetTally {
public:
    void Add(std::string_view bytes) { tally_.Add(bytes); }
    void ContinueAfterALineFeed(const DetectedEncoding& mark) {
        tally_.ContinueAfterALineFeed(mark);
    }
    void Merge(FileAlphabetTally& other) { tally_.Merge(other.tally_); }
    // The counts of the whole file. Call once, at its end.
    FileCodePoints Finish() {
        const DecodedText text = tally_.Finish();
        return {tally_.Get<AlphabetSink>().Finish(), text.characters};
    }

private:
    TextTally<AlphabetSink> tally_;
};

}  // namespace tallywick
