#include "progress_bar.h"

#include <QProgressBar>

namespace tallywick::ui {

ProgressBar::ProgressBar(QProgressBar& bar) : bar_(bar) {
    bar_.setOrientation(Qt::Horizontal);
    bar_.setInvertedAppearance(false);
    bar_.setTextVisible(false);
    bar_.setRange(0, kSteps);
    bar_.setValue(0);
    RangeChanged();
}

void ProgressBar::SetMin(float min) {
    min_ = min;
    RangeChanged();
}

void ProgressBar::SetMax(float max) {
    max_ = max;
    RangeChanged();
}

void ProgressBar::RangeChanged() {
    const float span = max_ - min_;
    stepsPerUnit_ = span > 0.0f ? static_cast<float>(kSteps) / span : 0.0f;
    Show(StepOf(value_));
}

void ProgressBar::Show(int step) {
    shownStep_ = step;
    bar_.setValue(step);
}

}  // namespace tallywick::ui
