/*
 * Maps a float range onto one step per device pixel of the bar and paces its repaints. SetValue
 * moves step_, and ShowIfDue either shows it at once or arms the single-shot timer. Show writes
 * step_ to the bar and notes the time. RangeChanged recomputes the steps after a resize or a new
 * min or max, and the constructor calls it so the bar starts with a valid range.
 */
#include "ui/toolkit/progress_throttle.h"

#include <QEvent>
#include <QProgressBar>
#include <algorithm>

namespace tallywick::ui {

namespace {

constexpr std::chrono::milliseconds kFrame(10);

}  // namespace

ProgressThrottle::ProgressThrottle(QProgressBar& bar) : bar_(bar) {
    heldBack_.setSingleShot(true);
    heldBack_.setInterval(kFrame);
    QObject::connect(&heldBack_, &QTimer::timeout, &bar_, [this] { Show(); });
    bar_.setOrientation(Qt::Horizontal);
    bar_.setInvertedAppearance(false);
    bar_.setTextVisible(false);
    bar_.installEventFilter(this);
    RangeChanged();
}

bool ProgressThrottle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &bar_ && event->type() == QEvent::Resize) {
        RangeChanged();
    }
    return false;
}

void ProgressThrottle::SetMin(float min) {
    min_ = min;
    RangeChanged();
}

void ProgressThrottle::SetMax(float max) {
    max_ = max;
    RangeChanged();
}

void ProgressThrottle::RangeChanged() {
    // A bar 200 pixels wide at a ratio of 1.5 gets 300 steps, and a zero width still gets one.
    steps_ = std::max(1, qRound(bar_.width() * bar_.devicePixelRatioF()));
    bar_.setRange(0, steps_);
    const float span = max_ - min_;
    // An empty or reversed range gives 0 steps per unit, so every value then shows an empty bar.
    stepsPerUnit_ = span > 0.0f ? static_cast<float>(steps_) / span : 0.0f;
    step_ = StepOf(value_);
    Show();
}

void ProgressThrottle::ShowIfDue() {
    if (step_ == 0 || step_ == steps_ || std::chrono::steady_clock::now() - shownAt_ >= kFrame) {
        Show();
    } else if (!heldBack_.isActive()) {
        heldBack_.start();
    }
}

void ProgressThrottle::Show() {
    heldBack_.stop();
    shownAt_ = std::chrono::steady_clock::now();
    bar_.setValue(step_);
}

}  // namespace tallywick::ui
