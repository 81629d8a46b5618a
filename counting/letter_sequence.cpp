#include "counting/letter_sequence.h"

#include <algorithm>

namespace tallywick {

void SequenceTally::AddBytes(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size() && !Full(); ++at) {
        AddLetter(static_cast<unsigned char>(bytes[at]));
    }
}

LetterSequence SequenceOf(std::u16string_view text, std::size_t most) {
    SequenceTally tally(most);
    for (std::size_t at = 0; at < text.size() && !tally.Full(); ++at) {
        tally.Add(text[at]);
    }
    return tally.Take();
}

LetterSequence JoinedInOrder(std::vector<SequencePiece> pieces) {
    std::sort(pieces.begin(), pieces.end(),
              [](const SequencePiece& a, const SequencePiece& b) { return a.place < b.place; });
    LetterSequence joined;
    for (const SequencePiece& piece : pieces) {
        const std::size_t room = kSequenceLetters - joined.size();
        joined.insert(joined.end(), piece.letters.begin(),
                      piece.letters.begin() +
                          static_cast<std::ptrdiff_t>(std::min(room, piece.letters.size())));
    }
    return joined;
}

}  // namespace tallywick
