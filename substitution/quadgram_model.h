#pragma once

// How likely a run of four letters is in a language: the natural log of its
// share of the language's quadgrams, over words (with the breaks between
// them) and over letters alone, with a floor for those the text never had.

#include <cstdint>
#include <vector>

#include "substitution/quadgram_tables.h"

namespace tallywick {

class QuadgramModel {
public:
    explicit QuadgramModel(const QuadgramTable& table);

    const QuadgramTable& Table() const { return *table_; }
    // Indexed by code (quadgram_tables.h).
    const float* WordLogs() const { return wordLogs_.data(); }
    const float* LetterLogs() const { return letterLogs_.data(); }
    // The mean log of a quadgram of the language's own text: what a text
    // of the language scores, on average, quadgram by quadgram.
    double MeanWordLog() const { return meanWordLog_; }
    double MeanLetterLog() const { return meanLetterLog_; }

private:
    const QuadgramTable* table_;
    std::vector<float> wordLogs_;
    std::vector<float> letterLogs_;
    double meanWordLog_ = 0;
    double meanLetterLog_ = 0;
};

// A model for each table, built on first use (a few megabytes each) and
// kept: safe to call from any thread.
const std::vector<QuadgramModel>& QuadgramModels();

}  // namespace tallywick
