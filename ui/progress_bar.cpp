#include "progress_bar.h"

#include <QProgressBar>
#include <algorithm>

namespace tallywick::ui {

ProgressBar::ProgressBar(QProgressBar& bar) : bar_(bar) {
    bar_.setOrientation(Qt::Horizontal);
    bar_.setInvertedAppearance(false);
    bar_.setTextVisible(false);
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
    steps_ = std::max(1, qRound(bar_.width() * bar_.devicePixelRatioF()));
    bar_.setRange(0, steps_);
    const float span = max_ - min_;
    stepsPerUnit_ = span > 0.0f ? static_cast<float>(steps_) / span : 0.0f;
    Show(StepOf(value_));
}

void ProgressBar::Show(int step) {
    shownStep_ = step;
    bar_.setValue(step);
}

}  // namespace tallywick::ui
