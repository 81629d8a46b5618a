/*
 * Builds and trims letter sequences. SequenceTally gathers a text's letters, fed as bytes or
 * characters, until it holds its bound, and SequenceOf does the same for a whole UTF-16 text.
 * LettersOf strips the word breaks. JoinedInOrder puts the pieces gathered from a text's parts
 * back into one sequence.
 */
#include "counting/letter_sequence.h"

#include <algorithm>
#include <iterator>

namespace tallywick {

void SequenceTally::AddBytes(std::string_view bytes) {
    // Once the bound is reached, the rest of the piece is not looked at.
    for (std::size_t at = 0; at < bytes.size() && !Full(); ++at) {
        AddCharacter(static_cast<unsigned char>(bytes[at]));
    }
}

LetterSequence SequenceOf(std::u16string_view text, std::size_t most) {
    SequenceTally tally(most);
    for (std::size_t at = 0; at < text.size() && !tally.Full(); ++at) {
        tally.Add(text[at]);
    }
    return tally.Take();
}

LetterSequence LettersOf(const LetterSequence& sequence) {
    LetterSequence letters;
    letters.reserve(sequence.size());
    std::copy_if(sequence.begin(), sequence.end(), std::back_inserter(letters),
                 [](std::uint8_t symbol) { return symbol != kWordBreak; });
    return letters;
}

LetterSequence JoinedInOrder(std::vector<SequencePiece> pieces) {
    std::sort(pieces.begin(), pieces.end(),
              [](const SequencePiece& a, const SequencePiece& b) { return a.place < b.place; });
    LetterSequence joined;
    std::size_t letters = 0;
    for (const SequencePiece& piece : pieces) {
        // A piece starts a word: each part of a text starts a line.
        if (!joined.empty() && !piece.letters.empty() && letters < kSequenceLetters) {
            joined.push_back(kWordBreak);
        }
        for (const std::uint8_t symbol : piece.letters) {
            // The cut counts letters only, so a sequence of 2^16 letters holds more symbols than
            // that when it has word breaks.
            if (letters == kSequenceLetters) {
                break;
            }
            letters += symbol != kWordBreak;
            joined.push_back(symbol);
        }
    }
    // The sequence ends on a letter: a break stands only between two letters.
    while (!joined.empty() && joined.back() == kWordBreak) {
        joined.pop_back();
    }
    return joined;
}

}  // namespace tallywick
