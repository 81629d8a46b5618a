#include "ui/letters/cipher_clues_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "counting/letter_counts.h"
#include "languages/cipher_clues.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// The longest first line shown shifted back, in characters.
constexpr qsizetype kShownLineLength = 80;

// The text's first line that holds more than blanks, from its first
// character that is none.
QString FirstLine(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) {
        ++start;
    }
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
        ++end;
    }
    const QString line = text.mid(start, end - start);
    return line.size() <= kShownLineLength ? line : line.left(kShownLineLength) + u'\u2026';
}

}  // namespace

CipherCluesPanel::CipherCluesPanel(QWidget& parent)
    : QWidget(&parent),
      coincidence_(new QLabel(this)),
      caesar_(new QLabel(this)),
      shiftedLine_(new QLabel(this)),
      copyShifted_(new QPushButton(QStringLiteral("Copy text shifted &back"), this)) {
    coincidence_->setObjectName(QStringLiteral("lblCoincidence"));
    coincidence_->setWordWrap(true);
    caesar_->setObjectName(QStringLiteral("lblCaesarShift"));
    shiftedLine_->setObjectName(QStringLiteral("lblShiftedBack"));
    shiftedLine_->setTextFormat(Qt::PlainText);
    shiftedLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyShifted_->setObjectName(QStringLiteral("cmdCopyShiftedBack"));
    copyShifted_->setToolTip(QStringLiteral("Copy the whole text with the shift undone"));
    connect(copyShifted_, &QPushButton::clicked, this, &CipherCluesPanel::CopyShiftedBack);

    auto* shifted = new QHBoxLayout;
    shifted->addWidget(shiftedLine_, 1);
    shifted->addWidget(copyShifted_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(coincidence_);
    layout->addWidget(caesar_);
    layout->addLayout(shifted);
}

void CipherCluesPanel::Show(const AlphabetCounts& counts, LetterMode mode,
                            const LanguageProfile* language,
                            const std::optional<CaesarShift>& shift, const QString& text) {
    text_ = text;
    ShowIndex(counts, mode, language);
    ShowCaesarShift(shift);
}

void CipherCluesPanel::ShowIndex(const AlphabetCounts& counts, LetterMode mode,
                                 const LanguageProfile* language) {
    const double index = IndexOfCoincidence(counts);
    // Random letters over the alphabet compared with: A-Z, or a language's
    // whole alphabet where every letter counts.
    const int alphabetSize = language != nullptr && mode == LetterMode::AllLetters
                                 ? static_cast<int>(language->Shares(mode).size())
                                 : kLetterCount;
    const double random = RandomIndexOfCoincidence(alphabetSize);
    QString line = QStringLiteral("Index of coincidence: %1 (").arg(FixedDecimals(index, 4));
    double natural = 0;
    coincidence_->setToolTip({});
    if (language != nullptr) {
        const LanguageIndex expected = LanguageIndexOfCoincidence(*language, mode);
        natural = expected.value;
        line += QStringLiteral("%1 %2, %3; ")
                    .arg(QString::fromUtf8(language->name), FixedDecimals(expected.value, 4),
                         expected.source.empty() ? QStringLiteral("from its profile")
                                                 : QStringLiteral("published"));
        coincidence_->setToolTip(expected.source.empty()
                                     ? QStringLiteral("No published value: the sum of the "
                                                      "squares of the profile's shares")
                                     : QString::fromUtf8(expected.source));
    }
    line += QStringLiteral("random letters %1)").arg(FixedDecimals(random, 4));
    if (counts.LetterTotal() >= kLettersToCompare && language != nullptr) {
        line += std::abs(index - natural) < std::abs(index - random)
                    ? QStringLiteral(
                          ": close to a natural language: one alphabet (plain "
                          "text, transposition or simple substitution)")
                    : QStringLiteral(
                          ": close to random: several alphabets (for example "
                          "Vigen\u00e8re) or random letters");
    }
    coincidence_->setText(line);
}

void CipherCluesPanel::ShowCaesarShift(const std::optional<CaesarShift>& found) {
    shift_ = found ? found->shift : 0;
    caesar_->setVisible(found.has_value());
    shiftedLine_->setVisible(found.has_value());
    copyShifted_->setVisible(found.has_value());
    if (!found) {
        return;
    }
    const LanguageVerdict& plain = found->plain;
    QString gives;
    if (plain.verdict == Verdict::Named) {
        gives = QStringLiteral(" gives %1, chi-squared %2")
                    .arg(QString::fromUtf8(plain.closest->language->name),
                         FixedDecimals(plain.closest->chiSquared, 2));
    } else if (plain.verdict == Verdict::TooClose) {
        gives = QStringLiteral(" gives %1 or %2 (too close to tell)")
                    .arg(QString::fromUtf8(plain.closest->language->name),
                         QString::fromUtf8(plain.runnerUp->name));
    } else {
        gives = QStringLiteral("; too few letters to name the language");
    }
    caesar_->setText(QStringLiteral("Caesar shift: %1 (%2\u2192A)")
                         .arg(found->shift)
                         .arg(QChar(LetterOfIndex(found->shift + 1))) +
                     gives);
    shiftedLine_->setText(QStringLiteral("Shifted back: ") + FirstLine(ShiftedBackText()));
}

QString CipherCluesPanel::ShiftedBackText() const {
    if (shift_ == 0) {
        return {};
    }
    const std::u16string plain = ShiftedBack(text_.toStdU16String(), shift_);
    return QString::fromStdU16String(plain);
}

void CipherCluesPanel::CopyShiftedBack() {
    // Line ends as every other copy gives them; the system's clipboard makes
    // them its own.
    SetClipboardPlainText(
        ShiftedBackText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString());
}

}  // namespace tallywick::ui
