#pragma once

// The key of a simple substitution: for each cipher letter A-Z, the plain
// letter it stands for, or none decided yet. One to one: no plain letter
// stands for two cipher letters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallywick {

class SubstitutionKey {
public:
    static constexpr int kUndecided = -1;

    // Every letter undecided.
    SubstitutionKey() { plainOf_.fill(kUndecided); }

    // Cipher and plain letters are 0..25.
    int PlainOf(int cipher) const { return plainOf_[static_cast<std::size_t>(cipher)]; }
    // The cipher letter that stands for a plain letter, or kUndecided.
    int CipherOf(int plain) const;
    bool Decided(int cipher) const { return PlainOf(cipher) != kUndecided; }
    int DecidedCount() const;

    // Decides a cipher letter; a plain letter that stood for another cipher
    // letter moves here and leaves that one undecided. kUndecided undecides.
    void Set(int cipher, int plain);
    // Exchanges the plain letters of two cipher letters, decided or not.
    void Swap(int a, int b) { std::swap(plainOf_[std::size_t(a)], plainOf_[std::size_t(b)]); }

    // "QWERTY...": the plain letter of A, of B, ..., '?' where undecided.
    std::string Text() const;

    friend bool operator==(const SubstitutionKey&, const SubstitutionKey&) = default;

private:
    std::array<std::int8_t, 26> plainOf_;
};

// A key of 26 characters, A-Z in either case or '?' (also '.', '-', '_')
// for undecided, no letter twice; none otherwise.
std::optional<SubstitutionKey> SubstitutionKeyOfText(std::string_view text);

// The text with every letter A-Z whose plain letter is decided replaced by
// it, case kept; an undecided one by `undecided`; every other character as
// it is.
std::u16string DecipheredBySubstitution(std::u16string_view text, const SubstitutionKey& key,
                                        char16_t undecided = u'?');

}  // namespace tallywick
