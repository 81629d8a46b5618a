#include "ui/toolkit/command_button.h"

#include <QKeyEvent>

namespace tallywick::ui {

CommandButton::CommandButton(const QString& caption, QWidget& parent)
    : QPushButton(caption, &parent) {
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // A held key presses once, not once per repeat.
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace tallywick::ui
