#include "ui/toolkit/long_work.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace tallywick::ui {

void LongWork::Begin() {
    if (busy_) {
        return;
    }
    busy_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->repaint();
        }
    }
    // Hands the repaint and the new pointer to the window system. Clicks and
    // keys wait for the command's end; what else gets through here (a drop)
    // finds the command running and is refused.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LongWork::AllowClicks() {
    if (busy_) {
        QApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
    }
}

void LongWork::End() {
    if (busy_) {
        busy_ = false;
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace tallywick::ui
