#pragma once

// The letters A-Z of a text in their order, case folded and everything else
// left out, as a cipher's columns are dealt from them: the periods and keys
// of several alphabets are looked for in it.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tallywick {

// Each letter 0..25: 0 is A.
using LetterSequence = std::vector<std::uint8_t>;

// The letters kept of a text, from its start: enough for any period and
// key many times over, and a bound on the work and memory of a huge text.
inline constexpr std::size_t kSequenceLetters = std::size_t{1} << 16;

// Gathers the first letters of a text fed in pieces, up to `most`.
class SequenceTally {
public:
    explicit SequenceTally(std::size_t most = kSequenceLetters) : most_(most) {}

    // Bytes of eight-bit text: no byte from 0x80 up is a letter A-Z.
    void AddBytes(std::string_view bytes);
    void Add(char32_t code) {
        if (letters_.size() < most_) {
            AddLetter(code);
        }
    }
    bool Full() const { return letters_.size() >= most_; }

    const LetterSequence& Letters() const { return letters_; }
    LetterSequence Take() { return std::move(letters_); }

private:
    void AddLetter(char32_t code) {
        // Only A-Z and a-z land on a-z with the case bit set.
        const char32_t folded = code | 0x20;
        if (folded >= U'a' && folded <= U'z') {
            letters_.push_back(static_cast<std::uint8_t>(folded - U'a'));
        }
    }

    std::size_t most_;
    LetterSequence letters_;
};

LetterSequence SequenceOf(std::u16string_view text, std::size_t most = kSequenceLetters);

// The pieces of a text's sequence gathered from its parts in any order,
// each with its place (input, then part): put in order and cut to
// kSequenceLetters.
struct SequencePiece {
    std::pair<std::size_t, unsigned> place;
    LetterSequence letters;
};
LetterSequence JoinedInOrder(std::vector<SequencePiece> pieces);

}  // namespace tallywick
