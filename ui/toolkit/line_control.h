#pragma once

#include <QLine>
#include <QWidget>

namespace tallywick::ui {

// A one-pixel solid line between two points given in twips of the parent's
// client area. It takes no focus and no input.
class LineControl final : public QWidget {
    Q_OBJECT

public:
    LineControl(QWidget& parent, const QString& name, QLine twips);

    QLine Twips() const { return twips_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine twips_;
    QLine pixels_;  // in the parent's client area
};

}  // namespace tallywick::ui
