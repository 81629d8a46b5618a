#pragma once

#include <QLabel>

namespace tallywick::ui {

// A label whose caption always shows whole: where the window's font is wider
// than the place the label was given, the caption's font shrinks to fit
// (FitFont).
class FittedLabel final : public QLabel {
    Q_OBJECT

public:
    FittedLabel(const QString& caption, QWidget& parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCaption();
};

}  // namespace tallywick::ui
