#include "ui/toolkit/fitted_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/toolkit/fitted_font.h"

namespace tallywick::ui {

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and
// scrolls a text whose width rounded, plus one, exceeds what is left.
constexpr int kLineEditInnerMargin = 2;

const QString kCutMark = QStringLiteral("\u2026");

// The part that must never be hidden: a share may lose its last decimals.
QString WholeNumberPart(const QString& text) { return text.left(text.indexOf(QLatin1Char('.'))); }

}  // namespace

FittedBox::FittedBox(QWidget& parent) : QLineEdit(&parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

void FittedBox::ShowText(const QString& text) {
    setText(text);
    FitText();
}

void FittedBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitText();
}

QRect FittedBox::TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins());
}

int FittedBox::Room() const { return TextArea().width() - 2 * kLineEditInnerMargin - 1; }

void FittedBox::FitText() {
    const QString whole = text();
    const QString needed = WholeNumberPart(whole);
    const int room = Room();
    const auto fitsIn = [room](const QFontMetricsF& metrics, const QString& part) {
        return qRound(metrics.horizontalAdvance(part)) <= room;
    };
    const FittedFont fitted = FitFont(parentWidget()->font(), [&](const QFontMetricsF& metrics) {
        return fitsIn(metrics, needed);
    });
    setFont(fitted.font);
    cut_ = !fitted.fits;
    const QString hidden = fitsIn(QFontMetricsF(fitted.font), whole) ? QString() : whole;
    setToolTip(hidden);
    setAccessibleDescription(hidden);
    setCursorPosition(0);
    update();
}

void FittedBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!cut_) {
        return;
    }
    // The caret decides which part shows; a mark stands at each end beyond
    // which the text goes on.
    const QRect area = TextArea();
    const int markWidth = fontMetrics().horizontalAdvance(kCutMark) + 1;
    const int middle = area.center().y();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    const auto mark = [&](int left) {
        const QRect place(left, area.top(), markWidth, area.height());
        painter.fillRect(place, palette().base());
        painter.drawText(place, Qt::AlignCenter, kCutMark);
    };
    if (cursorPositionAt(QPoint(area.left(), middle)) > 0) {
        mark(area.left());
    }
    if (cursorPositionAt(QPoint(area.right(), middle)) < text().size()) {
        mark(area.right() + 1 - markWidth);
    }
}

}  // namespace tallywick::ui
