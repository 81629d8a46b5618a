#pragma once

// What the letter counts tell someone breaking a cipher, below the table
// and the chart: the index of coincidence beside a language's and random
// letters', with what it suggests; and, for a text that fits no language as
// it stands, the Caesar shift that makes it fit one, with the text's first
// line shifted back and a button that copies all of it shifted back.

#include <QString>
#include <QWidget>
#include <optional>

#include "counting/alphabet_counts.h"
#include "languages/cipher_clues.h"
#include "languages/language_profiles.h"

class QLabel;
class QPushButton;

namespace tallywick::ui {

class CipherCluesPanel final : public QWidget {
    Q_OBJECT

public:
    explicit CipherCluesPanel(QWidget& parent);

    // The clues of the counts; `language` is the one whose index is shown
    // beside the text's (the reference, else the closest), if any; `shift`
    // the Caesar shift found, if any.
    void Show(const AlphabetCounts& counts, LetterMode mode, const LanguageProfile* language,
              const std::optional<CaesarShift>& shift, const QString& text);

    // The whole text shifted back by the shift found; empty when none was.
    QString ShiftedBackText() const;
    void CopyShiftedBack();

private:
    void ShowIndex(const AlphabetCounts& counts, LetterMode mode, const LanguageProfile* language);
    void ShowCaesarShift(const std::optional<CaesarShift>& found);

    QLabel* coincidence_ = nullptr;
    QLabel* caesar_ = nullptr;
    QLabel* shiftedLine_ = nullptr;
    QPushButton* copyShifted_ = nullptr;
    QString text_;
    int shift_ = 0;
};

}  // namespace tallywick::ui
