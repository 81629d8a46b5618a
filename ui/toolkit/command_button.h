#pragma once

#include <QPushButton>

namespace tallywick::ui {

// A button of the main window. Return and Enter press it while it has the
// focus, as Space does; it never becomes a default button, so Return in the
// text box still starts a new line.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget& parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tallywick::ui
