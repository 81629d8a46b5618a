#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace tallywick::ui {

// Closes a modal window that stays open longer than a test would ever leave
// one, and reports it: a test whose answer never came (an assertion that
// failed inside a timer, say) then fails instead of hanging until the
// test runner's time-out.
class ModalWatchdog final : public QObject {
    Q_OBJECT

public:
    using StuckModal = std::function<void(const QWidget& modal)>;

    ModalWatchdog(std::chrono::milliseconds patience, StuckModal onStuck);

private:
    void Check();

    std::chrono::milliseconds patience_;
    StuckModal onStuck_;
    QTimer timer_;
    QPointer<QWidget> watched_;
    std::chrono::steady_clock::time_point watchedSince_;
};

}  // namespace tallywick::ui
