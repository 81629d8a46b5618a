#include "substitution/substitution_key.h"

namespace tallywick {

int SubstitutionKey::CipherOf(int plain) const {
    for (int cipher = 0; cipher < 26; ++cipher) {
        if (PlainOf(cipher) == plain) {
            return cipher;
        }
    }
    return kUndecided;
}

int SubstitutionKey::DecidedCount() const {
    int decided = 0;
    for (int cipher = 0; cipher < 26; ++cipher) {
        decided += Decided(cipher);
    }
    return decided;
}

void SubstitutionKey::Set(int cipher, int plain) {
    if (plain != kUndecided) {
        if (const int holder = CipherOf(plain); holder != kUndecided) {
            plainOf_[static_cast<std::size_t>(holder)] = kUndecided;
        }
    }
    plainOf_[static_cast<std::size_t>(cipher)] = static_cast<std::int8_t>(plain);
}

std::string SubstitutionKey::Text() const {
    std::string text;
    for (int cipher = 0; cipher < 26; ++cipher) {
        text += Decided(cipher) ? static_cast<char>('A' + PlainOf(cipher)) : '?';
    }
    return text;
}

std::optional<SubstitutionKey> SubstitutionKeyOfText(std::string_view text) {
    if (text.size() != 26) {
        return std::nullopt;
    }
    SubstitutionKey key;
    for (int cipher = 0; cipher < 26; ++cipher) {
        const char c = static_cast<char>(text[static_cast<std::size_t>(cipher)] & ~0x20);
        if (c >= 'A' && c <= 'Z') {
            if (key.CipherOf(c - 'A') != SubstitutionKey::kUndecided) {
                return std::nullopt;
            }
            key.Set(cipher, c - 'A');
        } else if (std::string_view("?.-_").find(text[static_cast<std::size_t>(cipher)]) ==
                   std::string_view::npos) {
            return std::nullopt;
        }
    }
    return key;
}

std::u16string DecipheredBySubstitution(std::u16string_view text, const SubstitutionKey& key,
                                        char16_t undecided) {
    std::u16string plain(text);
    for (char16_t& unit : plain) {
        const char16_t folded = unit | 0x20;
        if (folded >= u'a' && folded <= u'z') {
            const int letter = key.PlainOf(folded - u'a');
            const bool lower = unit == folded;
            unit = letter == SubstitutionKey::kUndecided
                       ? undecided
                       : static_cast<char16_t>((lower ? u'a' : u'A') + letter);
        }
    }
    return plain;
}

}  // namespace tallywick
