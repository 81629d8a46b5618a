/*
 * Explains why a text is not a substitution key, and returns nothing where SubstitutionKeyOfText
 * accepts it. It checks the length first, then each character in turn: ?, ., - and _ mark an
 * undecided letter, others must be A to Z in either case, and no plain letter may serve two cipher
 * letters. The first fault found is the one reported.
 */
#include "ui/letters/key_text.h"

#include <array>

#include "counting/letter_counts.h"
#include "substitution/substitution_key.h"

namespace tallywick::ui {

QString KeyTextProblem(const QString& text) {
    if (SubstitutionKeyOfText(text.toStdString())) {
        return {};
    }
    if (text.size() != kLetterCount) {
        return QStringLiteral(
                   "Not a key: a key has 26 characters, one for each of A\u2013Z; "
                   "this has %1.")
            .arg(text.size());
    }
    std::array<int, kLetterCount> cipherOf;
    cipherOf.fill(SubstitutionKey::kUndecided);
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        const char16_t c = text[cipher].unicode();
        if (QStringView(u"?.-_").contains(QChar(c))) {
            continue;
        }
        // Setting bit 0x20 lowers A to Z and leaves a to z as they are; only those ASCII letters
        // land in a to z this way, so the test below accepts exactly them.
        const char16_t folded = c | 0x20;
        if (folded < u'a' || folded > u'z') {
            return QStringLiteral(
                       "Not a key: \u201c%1\u201d is neither a letter A\u2013Z nor ? "
                       "for one undecided.")
                .arg(text[cipher]);
        }
        // cipherOf maps each plain letter to the cipher position first holding it, so a second
        // holder is caught here.
        int& holder = cipherOf[folded - u'a'];
        if (holder != SubstitutionKey::kUndecided) {
            return QStringLiteral("Not a key: %1 is the plain letter of both %2 and %3.")
                .arg(QChar(folded & ~0x20))
                .arg(QChar(LetterOfIndex(holder + 1)), QChar(LetterOfIndex(cipher + 1)));
        }
        holder = cipher;
    }
    return {};
}

}  // namespace tallywick::ui
