#pragma once

// The key of a simple substitution across the tab: under each cipher letter
// A-Z its count and share in the text, an edit for the plain letter it
// stands for, and a lock that keeps that plain letter when the key is
// solved or guessed. A lock holds only a decided letter.

#include <QWidget>
#include <array>

#include "counting/letter_counts.h"
#include "substitution/substitution_key.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tallywick::ui {

class SubstitutionKeyRow final : public QWidget {
    Q_OBJECT

public:
    explicit SubstitutionKeyRow(QWidget& parent);

    void SetCounts(const LetterCounts64& counts);
    // The edits show the key; a letter left undecided loses its lock.
    void ShowKey(const SubstitutionKey& key);
    // The key's locked letters, the others undecided.
    SubstitutionKey Locked(const SubstitutionKey& key) const;

Q_SIGNALS:
    // The user typed a plain letter for a cipher letter, or emptied its edit
    // (kUndecided).
    void PlainTyped(int cipher, int plain);

protected:
    // A letter typed replaces the one in the edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kLetterCount> counts_{};
    std::array<QLabel*, kLetterCount> shares_{};
    std::array<QLineEdit*, kLetterCount> plains_{};
    std::array<QCheckBox*, kLetterCount> locks_{};
};

}  // namespace tallywick::ui
