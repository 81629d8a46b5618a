#pragma once

// The mean column index of every period tried, as a small bar chart: the
// period chosen marked, with lines at English's index and random letters',
// so that a user sees why that period was chosen.

#include <QWidget>
#include <vector>

#include "languages/period_search.h"

namespace tallywick::ui {

class PeriodChart final : public QWidget {
    Q_OBJECT

public:
    explicit PeriodChart(QWidget& parent);

    // `chosen`: the period of the key found, 0 for none.
    void SetPeriods(std::vector<PeriodIndex> periods, int chosen);
    const std::vector<PeriodIndex>& Periods() const { return periods_; }
    int Chosen() const { return chosen_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PeriodIndex> periods_;
    int chosen_ = 0;
};

}  // namespace tallywick::ui
