// Solving a simple substitution: a ciphertext of our own gives back its
// key and the rule that made it, locked letters stay, random letters and a
// stop are told, and the word breaks of the letters' sequence.

#include "substitution/substitution_solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "counting/letter_sequence.h"

namespace tallywick {
namespace {

// English of my own, some 300 letters.
constexpr std::u16string_view kPlain =
    u"On the first warm evening of spring the whole street carried its chairs outside. "
    u"Old neighbours who had only nodded to each other all winter now shared bread, "
    u"olives and long stories about the flood of the year before, while the children "
    u"raced bicycles between the lamp posts until somebody's mother called them in. "
    u"Nobody wanted to be the first to go back indoors.";

// The cipher letter of each plain letter, a keyword alphabet.
constexpr std::string_view kAlphabet = "ZEBRASCDFGHIJKLMNOPQTUVWXY";

std::u16string Enciphered(std::u16string_view plain) {
    std::u16string cipher(plain);
    for (char16_t& unit : cipher) {
        const char16_t base = unit >= u'a' ? u'a' : u'A';
        if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') {
            unit = static_cast<char16_t>(base + kAlphabet[unit - base] - 'A');
        }
    }
    return cipher;
}

TEST(SubstitutionSolver, FindsTheKeyTheLanguageAndTheKeywordOfACiphertext) {
    const std::u16string cipher = Enciphered(kPlain);
    const SubstitutionSolution solved = SolveSubstitution(SequenceOf(cipher));
    ASSERT_NE(solved.language, nullptr);
    EXPECT_EQ(solved.language->language, "English");
    ASSERT_TRUE(solved.special);
    EXPECT_EQ(solved.special->Name(), "keyword ZEBRAS");
    // The rule decides the letters the text lacks too.
    EXPECT_EQ(solved.key.DecidedCount(), 26);
    EXPECT_EQ(DecipheredBySubstitution(cipher, solved.key), kPlain);
    EXPECT_FALSE(solved.stopped);
    // The same every time.
    EXPECT_EQ(SolveSubstitution(SequenceOf(cipher)).key, solved.key);
}

TEST(SubstitutionSolver, KeepsLockedLettersAndSolvesTheRest) {
    const std::u16string cipher = Enciphered(kPlain);
    SolveRequest request;
    // Wrongly: Z, which stands for A, kept as Q; S, for F, as X.
    request.locked.Set('Z' - 'A', 'Q' - 'A');
    request.locked.Set('S' - 'A', 'X' - 'A');
    const SubstitutionSolution solved = SolveSubstitution(SequenceOf(cipher), request);
    EXPECT_EQ(solved.key.PlainOf('Z' - 'A'), 'Q' - 'A');
    EXPECT_EQ(solved.key.PlainOf('S' - 'A'), 'X' - 'A');
    // E for B, O for R and Q for T solved around them.
    EXPECT_EQ(solved.key.PlainOf('E' - 'A'), 'B' - 'A');
    EXPECT_EQ(solved.key.PlainOf('O' - 'A'), 'R' - 'A');
    EXPECT_EQ(solved.key.PlainOf('Q' - 'A'), 'T' - 'A');
}

TEST(SubstitutionSolver, RandomLettersTooFewLettersAndAStopAreTold) {
    // Letters at random, in words of the plain text's lengths.
    std::u16string random(kPlain);
    std::uint32_t state = 12345;
    for (char16_t& unit : random) {
        if ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') {
            state = state * 1664525u + 1013904223u;
            unit = static_cast<char16_t>(u'a' + (state >> 16) % 26);
        }
    }
    EXPECT_EQ(SolveSubstitution(SequenceOf(random)).language, nullptr);
    EXPECT_EQ(SolveSubstitution(SequenceOf(u"Too few letters to tell.")).language, nullptr);

    std::atomic<bool> stop = true;
    SolveRequest request;
    request.stop = &stop;
    EXPECT_TRUE(SolveSubstitution(SequenceOf(Enciphered(kPlain)), request).stopped);
}

TEST(LetterSequence, MarksWordBreaksAndJoinsPartsAsOneText) {
    constexpr std::uint8_t _ = kWordBreak;
    EXPECT_EQ(SequenceOf(u"  Ab, c\u00e9d\n9e "), (LetterSequence{0, 1, _, 2, _, 3, _, 4}));
    EXPECT_EQ(LettersOf(SequenceOf(u"ab c")), (LetterSequence{0, 1, 2}));
    // Parts of a text, each starting a line, given out of order.
    std::vector<SequencePiece> pieces;
    pieces.push_back({{0, 1}, {2, _, 3}});
    pieces.push_back({{0, 0}, {0, 1}});
    pieces.push_back({{0, 2}, {}});
    EXPECT_EQ(JoinedInOrder(std::move(pieces)), (LetterSequence{0, 1, _, 2, _, 3}));
}

}  // namespace
}  // namespace tallywick
