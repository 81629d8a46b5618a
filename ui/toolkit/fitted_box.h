#pragma once

#include <QLineEdit>

namespace tallywick::ui {

// A read-only box of the result window for a number text. Its whole-number
// part always shows whole: where the window's font is too wide for the box,
// the box's font shrinks (FitFont). Where even the smallest font cannot show
// it, the box marks the cut end with an ellipsis. A text that does not show
// whole, a share's last decimals too, is the box's tool tip and its
// description for screen readers; copying always gives all of it.
class FittedBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit FittedBox(QWidget& parent);

    // Shows the text from its start.
    void ShowText(const QString& text);
    // The whole-number part does not show whole even in the smallest font.
    bool IsCut() const { return cut_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitText();
    // Where the text is drawn, and how much of it shows unscrolled.
    QRect TextArea() const;
    int Room() const;

    bool cut_ = false;
};

}  // namespace tallywick::ui
