#pragma once

// The letter frequencies of the latest analysis in a window of their own,
// as large as the user likes: the letters in a table sorted by letter or by
// count, a bar chart in the table's order, and a reference language whose
// profile the chart and the table compare with; on a second tab the letter
// pairs and triples, on a third the key of a simple substitution; below,
// clues for breaking a cipher. The letters are A-Z, every letter of any
// alphabet, or the accents folded into A-Z, as the user chooses; the
// choices outlive the window. Opened from the result window, or with F2
// from the main window.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "counting/alphabet_counts.h"
#include "ui/letters/analysed_letters.h"

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QSplitter;
class QTabWidget;
class QTableView;

namespace tallywick::ui {

class CipherCluesPanel;
class LetterChart;
class PairsView;
class SubstitutionView;
class LetterTableModel;

class FrequencyWindow final : public QWidget {
    Q_OBJECT

public:
    FrequencyWindow();

    void ShowLetters(std::shared_ptr<AnalysedLetters> letters);

    // The table as shown, for a spreadsheet: a header row, then one row per
    // letter in the table's order, one value to a cell, tab-separated.
    QString TableText() const;
    // Puts TableText on the clipboard.
    void CopyTable();
    // Asks for a file name and writes the chart there as a PNG picture of
    // the window's size.
    void SaveChart();

protected:
    // The source line's height follows its width, whatever changes that.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the window was is kept for its next opening.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    // The choices as they were last left.
    void RestoreChoices();
    void SaveChoices() const;
    // Counts and compares the letters as the choices say.
    void ShowChoices();
    // The table takes the width of its columns, the chart the rest.
    void FitTable();
    // The chart shows the bars in the table's order.
    void FollowTable();
    // A wrapped label's lines at the width it has: the window's minimum
    // counts the label at one width only, and the chart would give up the
    // difference below its own minimum.
    void FitSource();
    void ShowTotals();
    // The pairs and triples, once their tab is in view.
    void ShowPairs();

    std::shared_ptr<AnalysedLetters> letters_;
    LetterTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    LetterChart* chart_ = nullptr;
    QSplitter* split_ = nullptr;
    PairsView* pairs_ = nullptr;
    SubstitutionView* substitution_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* letterMode_ = nullptr;
    QComboBox* reference_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* comparison_ = nullptr;
    QLabel* source_ = nullptr;
    CipherCluesPanel* clues_ = nullptr;
};

// The one frequency window: created on request, brought to the front by a
// later request, and following every analysis while it is open.
class FrequencyDisplay {
public:
    FrequencyDisplay() = default;
    FrequencyDisplay(const FrequencyDisplay&) = delete;
    FrequencyDisplay& operator=(const FrequencyDisplay&) = delete;
    ~FrequencyDisplay() { delete window_; }

    // Opens the window with these letters, or brings the open one to the
    // front with them. A window opened beside another hides none of it,
    // where the screen has room for both.
    void Show(std::shared_ptr<AnalysedLetters> letters, const QWidget* beside = nullptr);
    // Gives an open window the letters of a new analysis; opens none.
    void Follow(std::shared_ptr<AnalysedLetters> letters);

    // The open frequency window, or null.
    FrequencyWindow* Window() const { return window_; }

private:
    QPointer<FrequencyWindow> window_;
};

}  // namespace tallywick::ui
