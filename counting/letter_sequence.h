#pragma once

// The letters A-Z of a text in their order, case folded, with a mark where
// a word ends: the periods and keys of several alphabets are looked for in
// its letters alone, a simple substitution in its words.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tallywick {

// Each letter 0..25: 0 is A; kWordBreak between two letters that something
// else stood between (a space, a line break, a digit, an accented letter).
using LetterSequence = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kWordBreak = 26;

// The letters alone.
LetterSequence LettersOf(const LetterSequence& sequence);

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
        if (!Full()) {
            AddCharacter(code);
        }
    }
    bool Full() const { return letterCount_ >= most_; }

    const LetterSequence& Letters() const { return letters_; }
    LetterSequence Take() { return std::move(letters_); }

private:
    void AddCharacter(char32_t code) {
        // Only A-Z and a-z land on a-z with the case bit set.
        const char32_t folded = code | 0x20;
        if (folded >= U'a' && folded <= U'z') {
            if (inBreak_ && letterCount_ != 0) {
                letters_.push_back(kWordBreak);
            }
            inBreak_ = false;
            letters_.push_back(static_cast<std::uint8_t>(folded - U'a'));
            ++letterCount_;
        } else {
            inBreak_ = true;
        }
    }

    std::size_t most_;
    std::size_t letterCount_ = 0;
    bool inBreak_ = false;
    LetterSequence letters_;
};

LetterSequence SequenceOf(std::u16string_view text, std::size_t most = kSequenceLetters);

// The pieces of a text's sequence gathered from its parts in any order,
// each with its place (input, then part): put in order, a word break
// between pieces (each part ends a line), and cut to kSequenceLetters
// letters.
struct SequencePiece {
    std::pair<std::size_t, unsigned> place;
    LetterSequence letters;
};
LetterSequence JoinedInOrder(std::vector<SequencePiece> pieces);

}  // namespace tallywick
