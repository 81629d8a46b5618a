#pragma once

// frmResult: the figures of the latest analysis, 27 rows of a count and a
// share. It has no handlers of its own; ShowResults fills it.

#include <QPointer>
#include <QWidget>
#include <array>

#include "analysis/window_operations.h"
#include "ui/fitted_box.h"

namespace tallywick::ui {

class ResultWindow final : public QWidget {
    Q_OBJECT

public:
    ResultWindow();

    // txtN(1..27) and txtP(1..27).
    FittedBox& CountBox(int row) const { return *countBoxes_[static_cast<std::size_t>(row - 1)]; }
    FittedBox& ShareBox(int row) const { return *shareBoxes_[static_cast<std::size_t>(row - 1)]; }

    void Fill(const ResultRows& rows);

private:
    void CreateRowControls();
    void CreateHeads();

    std::array<FittedBox*, kMiscIndex> countBoxes_{};
    std::array<FittedBox*, kMiscIndex> shareBoxes_{};
};

// Shows the results in the one result window: created on first use, refilled
// and brought to the front while it is open, created anew after the user has
// closed it.
class ResultDisplay {
public:
    ResultDisplay() = default;
    ResultDisplay(const ResultDisplay&) = delete;
    ResultDisplay& operator=(const ResultDisplay&) = delete;
    ~ResultDisplay() { delete window_; }

    void ShowResults(const ResultRows& rows);

    // The open result window, or null.
    ResultWindow* Window() const { return window_; }

private:
    QPointer<ResultWindow> window_;
};

}  // namespace tallywick::ui
