/*
 * Polls every 20 ms for the active modal widget. One that stays the same for longer than the
 * patience is reported through the callback, then rejected if it is a dialog and closed otherwise.
 * Any change of modal, including to none, restarts the clock.
 */
#include "tests/ui/modal_watchdog.h"

#include <QApplication>
#include <QDialog>

namespace tallywick::ui {

namespace {

constexpr std::chrono::milliseconds kCheckInterval(20);

}  // namespace

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds patience, StuckModal onStuck)
    : patience_(patience), onStuck_(std::move(onStuck)) {
    // The timer also fires inside the modal's own event loop.
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start(kCheckInterval);
}

void ModalWatchdog::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    const auto now = std::chrono::steady_clock::now();
    if (modal != watched_) {
        watched_ = modal;
        watchedSince_ = now;
        return;
    }
    if (modal == nullptr || now - watchedSince_ < patience_) {
        return;
    }
    onStuck_(*modal);
    // Cleared so that a modal still open at the next check is timed afresh.
    watched_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace tallywick::ui
