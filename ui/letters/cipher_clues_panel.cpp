#include "ui/letters/cipher_clues_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <cmath>

#include "counting/letter_counts.h"
#include "languages/cipher_clues.h"
#include "languages/period_search.h"
#include "ui/letters/period_chart.h"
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

QString LanguageNames(const LanguageVerdict& verdict) {
    if (!verdict.closest) {
        return QStringLiteral("no language named");
    }
    const QString closest = QString::fromUtf8(verdict.closest->language->name);
    return verdict.runnerUp != nullptr
               ? QStringLiteral("%1 or %2").arg(closest, QString::fromUtf8(verdict.runnerUp->name))
               : closest;
}

// The one line that names what the clues found.
QString KindText(const CipherReading& reading) {
    switch (reading.kind) {
        case CipherKind::TooShort:
            return QStringLiteral("Kind: too short to tell (under %1 letters)")
                .arg(kLettersForKind);
        case CipherKind::Plain:
            return QStringLiteral("Kind: plain text in %1").arg(LanguageNames(reading.verdict));
        case CipherKind::Transposition:
            return QStringLiteral("Kind: letters of %1 in another order: a transposition")
                .arg(LanguageNames(reading.verdict));
        case CipherKind::Caesar:
            return QStringLiteral("Kind: Caesar shift of %1").arg(reading.caesar->shift);
        case CipherKind::Substitution:
            return QStringLiteral(
                "Kind: simple substitution (one alphabet; no language fits and no shift makes "
                "one fit)");
        case CipherKind::Vigenere:
        case CipherKind::Beaufort:
        case CipherKind::VariantBeaufort:
            return QStringLiteral("Kind: %1 cipher, key %2")
                .arg(QString::fromUtf8(KeyFormTitle(reading.key->form)),
                     QString::fromStdString(reading.key->Word()));
        case CipherKind::Periodic:
            break;
    }
    return QStringLiteral("Kind: several alphabets, no key found");
}

}  // namespace

CipherCluesPanel::CipherCluesPanel(QWidget& parent)
    : QWidget(&parent),
      coincidence_(new QLabel(this)),
      caesar_(new QLabel(this)),
      shiftedLine_(new QLabel(this)),
      copyShifted_(new QPushButton(QStringLiteral("Copy text shifted &back"), this)),
      kind_(new QLabel(this)),
      periods_(new PeriodChart(*this)),
      estimates_(new QLabel(this)),
      key_(new QLabel(this)),
      decipheredLine_(new QLabel(this)),
      copyDeciphered_(new QPushButton(QStringLiteral("Copy text &deciphered"), this)) {
    coincidence_->setObjectName(QStringLiteral("lblCoincidence"));
    coincidence_->setWordWrap(true);
    caesar_->setObjectName(QStringLiteral("lblCaesarShift"));
    shiftedLine_->setObjectName(QStringLiteral("lblShiftedBack"));
    shiftedLine_->setTextFormat(Qt::PlainText);
    shiftedLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyShifted_->setObjectName(QStringLiteral("cmdCopyShiftedBack"));
    copyShifted_->setToolTip(QStringLiteral("Copy the whole text with the shift undone"));
    connect(copyShifted_, &QPushButton::clicked, this, &CipherCluesPanel::CopyShiftedBack);
    kind_->setObjectName(QStringLiteral("lblCipherKind"));
    kind_->setWordWrap(true);
    estimates_->setObjectName(QStringLiteral("lblPeriodEstimates"));
    estimates_->setWordWrap(true);
    key_->setObjectName(QStringLiteral("lblPeriodicKey"));
    decipheredLine_->setObjectName(QStringLiteral("lblDeciphered"));
    decipheredLine_->setTextFormat(Qt::PlainText);
    decipheredLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copyDeciphered_->setObjectName(QStringLiteral("cmdCopyDeciphered"));
    copyDeciphered_->setToolTip(QStringLiteral("Copy the whole text deciphered with the key"));
    connect(copyDeciphered_, &QPushButton::clicked, this, &CipherCluesPanel::CopyDeciphered);

    auto* shifted = new QHBoxLayout;
    shifted->addWidget(shiftedLine_, 1);
    shifted->addWidget(copyShifted_);
    auto* deciphered = new QHBoxLayout;
    deciphered->addWidget(decipheredLine_, 1);
    deciphered->addWidget(copyDeciphered_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kind_);
    layout->addWidget(coincidence_);
    layout->addWidget(caesar_);
    layout->addLayout(shifted);
    layout->addWidget(periods_);
    layout->addWidget(estimates_);
    layout->addWidget(key_);
    layout->addLayout(deciphered);
}

void CipherCluesPanel::Show(const AlphabetCounts& counts, LetterMode mode,
                            const LanguageProfile* language,
                            const std::optional<CaesarShift>& shift, const CipherReading& reading,
                            const LetterSequence& sequence, const QString& text) {
    text_ = text;
    kind_->setText(KindText(reading));
    ShowIndex(counts, mode, language);
    ShowCaesarShift(shift);
    ShowPeriods(reading, sequence);
}

void CipherCluesPanel::ShowPeriods(const CipherReading& reading, const LetterSequence& words) {
    found_ = reading.key;
    const bool tried = !reading.periods.empty();
    periods_->setVisible(tried);
    estimates_->setVisible(tried);
    key_->setVisible(tried);
    decipheredLine_->setVisible(found_.has_value());
    copyDeciphered_->setVisible(found_.has_value());
    if (!tried) {
        return;
    }
    periods_->SetPeriods(reading.periods, found_ ? found_->Period() : 0);
    const LetterSequence sequence = LettersOf(words);
    QStringList kasiski;
    for (const int period : ExamineRepeats(sequence).LeadingPeriods(3)) {
        kasiski << QString::number(period);
    }
    estimates_->setText(
        QStringLiteral("Mean column index by period above (dashed: English, random letters); "
                       "Friedman's estimate of the key length: %1; Kasiski, the periods that "
                       "divide most distances between repeats: %2")
            .arg(FixedDecimals(FriedmanEstimate(sequence), 1),
                 kasiski.isEmpty() ? QStringLiteral("no repeats")
                                   : kasiski.join(QStringLiteral(", "))));
    if (!found_) {
        key_->setText(
            QStringLiteral("Key: none found (no period's columns decipher into a "
                           "language)"));
        return;
    }
    const std::optional<LanguageMatch> named = found_->plain.Named();
    key_->setText(QStringLiteral("%1 key: %2 (period %3) gives %4")
                      .arg(QString::fromUtf8(KeyFormTitle(found_->form)),
                           QString::fromStdString(found_->Word()))
                      .arg(found_->Period())
                      .arg(named ? QStringLiteral("%1, chi-squared %2")
                                       .arg(QString::fromUtf8(named->language->name),
                                            FixedDecimals(named->chiSquared, 2))
                                 : LanguageNames(found_->plain)));
    decipheredLine_->setText(QStringLiteral("Deciphered: ") + FirstLine(DecipheredText()));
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

void CipherCluesPanel::CopyShiftedBack() { CopyWithPlainLineEnds(ShiftedBackText()); }

QString CipherCluesPanel::DecipheredText() const {
    if (!found_) {
        return {};
    }
    return QString::fromStdU16String(
        Deciphered(text_.toStdU16String(), found_->letters, found_->form));
}

void CipherCluesPanel::CopyDeciphered() { CopyWithPlainLineEnds(DecipheredText()); }

}  // namespace tallywick::ui
