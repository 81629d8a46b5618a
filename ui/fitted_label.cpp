#include "ui/fitted_label.h"

#include <QFontMetricsF>

namespace tallywick::ui {

namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr qreal kPointStep = 0.5;

}  // namespace

FittedLabel::FittedLabel(const QString& caption, QWidget& parent) : QLabel(caption, &parent) {}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitCaption();
}

void FittedLabel::FitCaption() {
    QFont font = parentWidget()->font();
    qreal size = font.pointSizeF();
    const int room = contentsRect().width();
    while (size > kSmallestPointSize &&
           QFontMetricsF(font).horizontalAdvance(text()) > static_cast<qreal>(room)) {
        size -= kPointStep;
        font.setPointSizeF(size);
    }
    setFont(font);
}

}  // namespace tallywick::ui
