#include "ui/toolkit/line_control.h"

#include <QPainter>

#include "ui/toolkit/twips.h"

namespace tallywick::ui {

namespace {

QPoint ToPixels(QPoint twips) {
    return {ui::ToPixels(static_cast<float>(twips.x())),
            ui::ToPixels(static_cast<float>(twips.y()))};
}

}  // namespace

LineControl::LineControl(QWidget& parent, const QString& name, QLine twips)
    : QWidget(&parent), twips_(twips), pixels_(ToPixels(twips.p1()), ToPixels(twips.p2())) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(pixels_.p1(), pixels_.p2()).normalized().adjusted(0, 0, 1, 1));
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawLine(pixels_.translated(-geometry().topLeft()));
}

}  // namespace tallywick::ui
