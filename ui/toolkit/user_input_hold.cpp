/*
 * An event filter installed on the application, only while ProcessEvents or Run drives events,
 * swallows user input aimed at windows and widgets. Kept kinds are cloned into held_ with a
 * QPointer to their receiver. IsWayOut looks at each input first: Escape, and mouse presses and
 * releases over the Exit or Cancel button, are swallowed without being held, and they set the stop
 * flags. A close of the main window is refused and recorded. The destructor posts the held clones
 * back in the order they came, unless an end or close was asked, when they are dropped with held_.
 */
#include "ui/toolkit/user_input_hold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tallywick::ui {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// Worth handing on later: what changes something. Moves only tell where
// the pointer passed.
bool IsKept(QEvent::Type type) {
    return type != QEvent::MouseMove && type != QEvent::TabletMove &&
           type != QEvent::TouchUpdate;
}

bool IsOver(const QAbstractButton* button, const QMouseEvent& event) {
    return button != nullptr && button->isVisible() && button->isEnabled() &&
           button->rect().contains(button->mapFromGlobal(event.globalPosition().toPoint()));
}

}  // namespace

UserInputHold::UserInputHold(QWidget& mainWindow, QAbstractButton& exit, QAbstractButton* cancel)
    : mainWindow_(mainWindow), exit_(exit), cancel_(cancel) {}

UserInputHold::~UserInputHold() {
    if (endAsked_ || closeAsked_) {
        return;
    }
    for (Held& held : held_) {
        // A QPointer becomes null once its object is destroyed, so input for a widget that is gone
        // is dropped.
        if (held.receiver != nullptr) {
            // postEvent takes ownership of the clone; posting in held order keeps the order the
            // user gave.
            QCoreApplication::postEvent(held.receiver, held.event.release());
        }
    }
}

void UserInputHold::ProcessEvents() {
    // The filter is present only for this call, so input outside it goes through unheld.
    qApp->installEventFilter(this);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

void UserInputHold::Run(QEventLoop& loop) {
    qApp->installEventFilter(this);
    loop.exec();
    qApp->removeEventFilter(this);
}

bool UserInputHold::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring the event and returning true keeps the window open; the close also asks the work to
    // stop.
    if (event->type() == QEvent::Close && watched == &mainWindow_) {
        stopAsked_ = closeAsked_ = true;
        event->ignore();
        return true;
    }
    // Held where the window system hands it to a window, before any widget
    // sees it, and handed back there; an event sent to a widget directly,
    // at the widget.
    if (!(watched->isWindowType() || watched->isWidgetType()) || !IsUserInput(event->type())) {
        return false;
    }
    // Ways out and pointer moves are swallowed without being held.
    if (!IsWayOut(*event) && IsKept(event->type())) {
        held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    }
    return true;
}

bool UserInputHold::IsWayOut(QEvent& event) {
    if (event.type() == QEvent::KeyPress &&
        static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape) {
        stopAsked_ = true;
        return true;
    }
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<QMouseEvent&>(event);
    const bool overExit = IsOver(&exit_, mouse);
    // IsOver checks for a null Cancel, visibility and enabled state, and maps the global pointer
    // position into the button.
    if (!overExit && !IsOver(cancel_, mouse)) {
        return false;
    }
    // A press over a button is swallowed with no effect; only a left release counts, wherever the
    // press began.
    if (event.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton) {
        stopAsked_ = true;
        // Once set, endAsked_ stays set, so a later release over Cancel does not undo an earlier
        // Exit.
        endAsked_ = endAsked_ || overExit;
    }
    return true;
}

}  // namespace tallywick::ui
