#pragma once

// The tab where a simple substitution is broken by hand or solved: the key
// across the top, letter by letter with each letter's count, the text's
// letters by count beside the reference language's for a first guess, and
// the text with its plain text under each line. Solve looks for the key
// from each language's quadgrams on a thread of its own, keeping the
// letters locked; every change of the key is a step to undo. Nothing is
// worked out before the tab is first looked at.

#include <QWidget>
#include <memory>

#include "languages/language_profiles.h"
#include "substitution/substitution_solver.h"
#include "ui/letters/analysed_letters.h"
#include "ui/letters/key_history.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tallywick::ui {

class SubstitutionKeyRow;
class SubstitutionSolving;
class SubstitutionTextView;

class SubstitutionView final : public QWidget {
    Q_OBJECT

public:
    explicit SubstitutionView(QWidget& parent);

    // The text of a new analysis, its key undecided; the same letters again
    // change nothing.
    void SetLetters(std::shared_ptr<AnalysedLetters> letters);
    // The language whose letters by frequency give the first guess; none
    // for English.
    void SetReference(const LanguageProfile* reference);

    const SubstitutionKey& Key() const { return history_.Current(); }
    bool Solving() const { return solving_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+Z and Ctrl+Y in an edit undo and redo the key, not the edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateShortcuts();
    // The counts, the rows and an undecided key, once the tab is in view.
    void Load();
    // A changed key: one step to undo.
    void Apply(const SubstitutionKey& key);
    // Every control shows the current key.
    void ShowKey();
    void ShowOrders();
    void Guess();
    void Solve();
    void CancelSolving();
    void Solved(const SubstitutionSolution& solution);
    void ShowSolving(bool solving);
    // The whole text deciphered by the key, '?' for each undecided letter.
    QString PlainText() const;
    void CopyPlainText() const;
    // A key typed or pasted is used as soon as it is one.
    void TypeKey(const QString& text);
    // A line left that is no key is refused, and the key shown again.
    void FinishKeyText();
    // Empty: none, and no room taken.
    void ShowKeyProblem(const QString& problem);

    std::shared_ptr<AnalysedLetters> letters_;
    bool loaded_ = false;
    const LanguageProfile* reference_;
    KeyHistory history_;
    SubstitutionSolving* solving_ = nullptr;

    SubstitutionKeyRow* row_;
    QLabel* orders_;
    QPushButton* guess_;
    QPushButton* undo_;
    QPushButton* redo_;
    QPushButton* solve_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLineEdit* keyText_;
    QLabel* keyProblem_;
    QPushButton* copyPlain_;
    QLabel* outcome_;
    SubstitutionTextView* text_;
};

}  // namespace tallywick::ui
