#pragma once

// frmResult: the figures of the latest analysis, 27 rows of a count and a
// share. ShowResults fills it; its one command, from each box's context
// menu or F2, opens the letter frequencies of the same analysis.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "commands/window_operations.h"
#include "ui/letters/frequency_window.h"
#include "ui/toolkit/fitted_box.h"

class QAction;

namespace tallywick::ui {

class ResultWindow final : public QWidget {
    Q_OBJECT

public:
    ResultWindow();

    // txtN(1..27) and txtP(1..27).
    FittedBox& CountBox(int row) const { return *countBoxes_[static_cast<std::size_t>(row - 1)]; }
    FittedBox& ShareBox(int row) const { return *shareBoxes_[static_cast<std::size_t>(row - 1)]; }

    void Fill(const ResultRows& rows);

Q_SIGNALS:
    void FrequenciesRequested();

private:
    void CreateRowControls();
    void CreateHeads();
    void CreateFrequenciesCommand();
    // The box's own menu with the frequencies command after its entries.
    void ShowBoxMenu(FittedBox& box, const QPoint& at);

    std::array<FittedBox*, kMiscIndex> countBoxes_{};
    std::array<FittedBox*, kMiscIndex> shareBoxes_{};
    QAction* openFrequencies_ = nullptr;
};

// Shows the results in the one result window: created on first use, refilled
// and brought to the front while it is open, created anew after the user has
// closed it. An open frequency window follows every result, whether or not
// the result window that opened it is still open, and stays in view.
class ResultDisplay {
public:
    ResultDisplay() = default;
    ResultDisplay(const ResultDisplay&) = delete;
    ResultDisplay& operator=(const ResultDisplay&) = delete;
    ~ResultDisplay() { delete window_; }

    // `text` is the text the rows were counted from, for the letter
    // frequencies' other ways of counting.
    void ShowResults(const ResultRows& rows, const QString& text);
    // Opens the letter frequencies of the latest analysis, or brings them to
    // the front; nothing before the first analysis.
    void ShowFrequencies();

    // The open result window, or null.
    ResultWindow* Window() const { return window_; }
    FrequencyDisplay& Frequencies() { return frequencies_; }

private:
    QPointer<ResultWindow> window_;
    // The letters of the analysis the result window shows.
    std::shared_ptr<AnalysedLetters> letters_;
    FrequencyDisplay frequencies_;
};

}  // namespace tallywick::ui
