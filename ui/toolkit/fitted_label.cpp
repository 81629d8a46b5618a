#include "ui/toolkit/fitted_label.h"

#include "ui/toolkit/fitted_font.h"

namespace tallywick::ui {

FittedLabel::FittedLabel(const QString& caption, QWidget& parent) : QLabel(caption, &parent) {}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitCaption();
}

void FittedLabel::FitCaption() {
    const auto room = static_cast<qreal>(contentsRect().width());
    setFont(FitFont(parentWidget()->font(), [&](const QFontMetricsF& metrics) {
                return metrics.horizontalAdvance(text()) <= room;
            }).font);
}

}  // namespace tallywick::ui
