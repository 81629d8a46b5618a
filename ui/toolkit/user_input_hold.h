#pragma once

// While a command works with the windows kept painted: the events it lets
// through hold back what the user does, to hand it on once the work has
// ended as if it had waited in the window system's queue, except for the
// ways out. Escape and the Cancel button ask the work to stop; the Exit
// button and the main window's close box ask it to stop, then to end the
// program or close the window. A modal box shown meanwhile is not held.

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QAbstractButton;
class QEvent;
class QEventLoop;
class QWidget;

namespace tallywick::ui {

class UserInputHold final : public QObject {
    Q_OBJECT

public:
    // cancel may be null where the work cannot be cancelled.
    UserInputHold(QWidget& mainWindow, QAbstractButton& exit, QAbstractButton* cancel);
    // Hands on what was held, unless a way out was taken that ends or closes.
    ~UserInputHold() override;
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;

    // The events waiting now, user input held.
    void ProcessEvents();
    // The loop until it quits, user input held.
    void Run(QEventLoop& loop);

    bool StopAsked() const { return stopAsked_; }
    bool EndAsked() const { return endAsked_; }
    bool CloseAsked() const { return closeAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A release over one of the buttons, or Escape, taken as a way out.
    bool IsWayOut(QEvent& event);

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QWidget& mainWindow_;
    QAbstractButton& exit_;
    QAbstractButton* cancel_;
    std::vector<Held> held_;
    bool stopAsked_ = false;
    bool endAsked_ = false;
    bool closeAsked_ = false;
};

}  // namespace tallywick::ui
