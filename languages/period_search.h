#pragma once

// The period of a text written with several alphabets in turn: its letters
// A-Z dealt into columns, one for each alphabet, and the index of
// coincidence of each column, which is a language's where the columns are
// each one alphabet and near random letters' where they mix several. With
// it, two classical estimates: Friedman's from the index of the whole
// text, and Kasiski's from the distances between repeats.

#include <array>
#include <cstdint>
#include <vector>

#include "counting/letter_sequence.h"

namespace tallywick {

// Periods are tried from 2 to this, while every column keeps
// kLettersPerColumn letters.
inline constexpr int kLongestPeriod = 30;
inline constexpr std::size_t kLettersPerColumn = 15;

struct PeriodIndex {
    int period;
    // The mean of the columns' indexes of coincidence.
    double meanIndex;
};

// The mean index of coincidence of the letters dealt into `period` columns,
// the first letter into the first.
double MeanColumnIndex(const LetterSequence& letters, int period);

// Every period tried, shortest first.
std::vector<PeriodIndex> PeriodIndexes(const LetterSequence& letters);

// Whether columns with this mean index may be one alphabet each: every
// reference language's prose lies above it, random letters' columns below.
// Columns mixing two alphabets of a language with a high index may pass
// too; the key found for them tells.
bool LooksLikeOneAlphabet(double meanIndex);

// Friedman's estimate of the key's length from the text's index and its
// length, taking English's index for the plain text's (the estimate's
// classical form); 0 below two letters, and infinite where the text's
// index is no lower than a language's can explain.
double FriedmanEstimate(const LetterSequence& letters);

// Kasiski's examination: the distance from each run of three letters to
// its next repeat, and for each period how many of those distances it
// divides.
struct RepeatDistances {
    std::vector<std::int64_t> distances;
    // Indexed by period, 2..kLongestPeriod.
    std::array<int, kLongestPeriod + 1> divided{};

    // The periods that divide the most distances for their length, as
    // many times more than chance would (1 in `period`), most first, the
    // shorter first among equals; at most `most` of them, none without
    // repeats.
    std::vector<int> LeadingPeriods(std::size_t most) const;
};
RepeatDistances ExamineRepeats(const LetterSequence& letters);

}  // namespace tallywick
