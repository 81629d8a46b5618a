#include "ui/toolkit/program_end.h"

#include <QApplication>
#include <QWidget>

namespace tallywick::ui {

void EndProgram() {
    // Hiding rather than closing: no window gets a say, and nothing is
    // deleted under the handler that called this.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace tallywick::ui
