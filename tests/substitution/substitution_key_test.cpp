// The key of a simple substitution: one to one under every change, as
// text and back, and the rules that make special keys.

#include "substitution/substitution_key.h"

#include <gtest/gtest.h>

#include "substitution/special_keys.h"

namespace tallywick {
namespace {

constexpr int A = 0, B = 1, C = 2, Q = 16, X = 23, Z = 25;

TEST(SubstitutionKey, APlainLetterTakenAgainMovesAndLeavesItsOldCipherLetterUndecided) {
    SubstitutionKey key;
    key.Set(Q, A);
    key.Set(X, B);
    key.Set(Z, A);
    EXPECT_EQ(key.PlainOf(Z), A);
    EXPECT_FALSE(key.Decided(Q));
    EXPECT_EQ(key.CipherOf(A), Z);
    key.Swap(Z, X);
    EXPECT_EQ(key.PlainOf(X), A);
    EXPECT_EQ(key.PlainOf(Z), B);
    key.Set(X, SubstitutionKey::kUndecided);
    EXPECT_EQ(key.DecidedCount(), 1);
    EXPECT_EQ(key.Text(), "?????????????????????????B");
}

TEST(SubstitutionKey, ReadsBackItsTextAndRefusesAnyOther) {
    const std::optional<SubstitutionKey> key = SubstitutionKeyOfText("zyxwvutsrqponmlkjihgfedc?.");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Text(), "ZYXWVUTSRQPONMLKJIHGFEDC??");
    EXPECT_EQ(SubstitutionKeyOfText(key->Text()), key);
    for (const char* wrong : {"", "ABC", "ZYXWVUTSRQPONMLKJIHGFEDCBZ", "ZYXWVUTSRQPONMLKJIHGFEDCB1",
                              "ZYXWVUTSRQPONMLKJIHGFEDCBAA"}) {
        EXPECT_FALSE(SubstitutionKeyOfText(wrong)) << wrong;
    }
}

TEST(SubstitutionKey, DeciphersLettersAToZAloneWithTheirCase) {
    SubstitutionKey key;
    key.Set(Q, C);
    key.Set(X, A);
    EXPECT_EQ(DecipheredBySubstitution(u"Qx-\u00e9 q? B", key), u"Ca-\u00e9 c? ?");
    EXPECT_EQ(DecipheredBySubstitution(u"QB", key, u'.'), u"C.");
}

// The key of a cipher alphabet: the cipher letter of A, of B, ...
SubstitutionKey KeyOfAlphabet(std::string_view alphabet) {
    SubstitutionKey key;
    for (int plain = 0; plain < 26; ++plain) {
        key.Set(alphabet[static_cast<std::size_t>(plain)] - 'A', plain);
    }
    return key;
}

// Only these cipher letters decided, as in a key solved from a short text.
SubstitutionKey Partly(const SubstitutionKey& whole, std::string_view cipherLetters) {
    SubstitutionKey key;
    for (const char letter : cipherLetters) {
        key.Set(letter - 'A', whole.PlainOf(letter - 'A'));
    }
    return key;
}

TEST(SpecialKeys, AtbashAffineAndKeywordAlphabetsAreToldFromTheLettersDecided) {
    struct Case {
        SubstitutionKey key;
        std::string name;
    };
    // ZEBRAS, then the rest of the alphabet from A, or from after S.
    for (const Case& known :
         {Case{AffineKey(25, 25), "atbash"}, Case{AffineKey(5, 8), "affine 5,8"},
          Case{KeyOfAlphabet("ZEBRASCDFGHIJKLMNOPQTUVWXY"), "keyword ZEBRAS"},
          Case{KeyOfAlphabet("ZEBRASTUVWXYCDFGHIJKLMNOPQ"), "keyword ZEBRAS"}}) {
        const std::optional<SpecialKey> whole = RecogniseSpecialKey(known.key);
        ASSERT_TRUE(whole) << known.name;
        EXPECT_EQ(whole->Name(), known.name);
        // Told from half the letters too, and the rest filled in.
        const std::optional<SpecialKey> half = RecogniseSpecialKey(Partly(known.key, "ABEGHNORSTZ"));
        ASSERT_TRUE(half) << known.name;
        EXPECT_EQ(half->Name(), known.name);
        EXPECT_EQ(half->key, known.key);
        // Not from too few.
        EXPECT_FALSE(RecogniseSpecialKey(Partly(known.key, "ABCE"))) << known.name;
    }
    EXPECT_FALSE(RecogniseSpecialKey(AffineKey(1, 0)));
    EXPECT_FALSE(RecogniseSpecialKey(*SubstitutionKeyOfText("QWERTYUIOPASDFGHJKLZXCVBNM")));
}

}  // namespace
}  // namespace tallywick
