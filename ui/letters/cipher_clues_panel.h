#pragma once

// What the letter counts tell someone breaking a cipher, below the table
// and the chart: first the kind of text they suggest; the index of
// coincidence beside a language's and random letters', with what it
// suggests; for a text that fits no language as it stands, the Caesar shift
// that makes it fit one, with the text's first line shifted back and a
// button that copies all of it shifted back; and for a text of several
// alphabets, the mean column index of every period, Friedman's and
// Kasiski's estimates, and the key found with the text deciphered.

#include <QString>
#include <QWidget>
#include <optional>

#include "counting/alphabet_counts.h"
#include "counting/letter_sequence.h"
#include "languages/cipher_clues.h"
#include "languages/cipher_kind.h"
#include "languages/language_profiles.h"

class QLabel;
class QPushButton;

namespace tallywick::ui {

class PeriodChart;

class CipherCluesPanel final : public QWidget {
    Q_OBJECT

public:
    explicit CipherCluesPanel(QWidget& parent);

    // The clues of the counts; `language` is the one whose index is shown
    // beside the text's (the reference, else the closest), if any; `shift`
    // the Caesar shift found, if any; `reading` the kind of cipher and the
    // key of several alphabets, read from the letters A-Z in `sequence`.
    void Show(const AlphabetCounts& counts, LetterMode mode, const LanguageProfile* language,
              const std::optional<CaesarShift>& shift, const CipherReading& reading,
              const LetterSequence& sequence, const QString& text);

    // The whole text shifted back by the shift found; empty when none was.
    QString ShiftedBackText() const;
    void CopyShiftedBack();
    // The whole text deciphered by the key of several alphabets found;
    // empty when none was.
    QString DecipheredText() const;
    void CopyDeciphered();

private:
    void ShowIndex(const AlphabetCounts& counts, LetterMode mode, const LanguageProfile* language);
    void ShowCaesarShift(const std::optional<CaesarShift>& found);
    void ShowPeriods(const CipherReading& reading, const LetterSequence& words);

    QLabel* coincidence_ = nullptr;
    QLabel* caesar_ = nullptr;
    QLabel* shiftedLine_ = nullptr;
    QPushButton* copyShifted_ = nullptr;
    QLabel* kind_ = nullptr;
    PeriodChart* periods_ = nullptr;
    QLabel* estimates_ = nullptr;
    QLabel* key_ = nullptr;
    QLabel* decipheredLine_ = nullptr;
    QPushButton* copyDeciphered_ = nullptr;
    QString text_;
    int shift_ = 0;
    std::optional<PeriodicKey> found_;
};

}  // namespace tallywick::ui
