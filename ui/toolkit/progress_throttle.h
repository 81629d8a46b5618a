#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QProgressBar;

namespace tallywick::ui {

// Gives a QProgressBar real Min, Max and Value. It takes every value and
// reads back the last one, but passes a value on to the bar only when the
// fill would grow or shrink by a device pixel, and then at most once a frame
// unless the bar becomes full or empty: a repaint per character would make a
// long analysis take minutes, and one per pixel still costs a short one a
// fifth of its time. A fill held back is shown a frame later. The steps
// follow the bar's width whenever it changes.
class ProgressThrottle final : public QObject {
    Q_OBJECT

public:
    explicit ProgressThrottle(QProgressBar& bar);

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }

    void SetMin(float min);
    void SetMax(float max);
    void SetValue(float value) {
        value_ = value;
        const int step = StepOf(value);
        if (step != step_) {
            step_ = step;
            ShowIfDue();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int StepOf(float value) const {
        const float step = (value - min_) * stepsPerUnit_;
        if (!(step > 0.0f)) {
            return 0;  // also for NaN
        }
        return step >= static_cast<float>(steps_) ? steps_ : static_cast<int>(step);
    }
    void RangeChanged();
    void ShowIfDue();
    void Show();

    QProgressBar& bar_;
    float min_ = 0.0f;
    float max_ = 100.0f;
    float value_ = 0.0f;
    int steps_ = 1;  // one per device pixel of the bar's width
    float stepsPerUnit_ = 0.0f;
    int step_ = 0;  // where the fill belongs, in steps
    std::chrono::steady_clock::time_point shownAt_;
    QTimer heldBack_;
};

}  // namespace tallywick::ui
