#include "ui/letters/letter_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "counting/letter_counts.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// The lettering grows with the chart up to this many times the window's
// font, so that a maximised chart reads from across the room.
constexpr qreal kMostGrowth = 2.5;
// Room a bar's slot needs per pixel of lettering before the lettering grows.
constexpr qreal kSlotPerPixel = 2.6;
constexpr qreal kBarFill = 0.7;
// A colour that stands apart from the bars in light and dark themes alike.
const QColor kMarkerColour(0xC6, 0x28, 0x28);

// Gridlines every 1, 2 or 5 times a power of ten, as close as `fewestPixels`
// allows.
double GridStep(double top, double height, double fewestPixels) {
    const double rough = top / std::max(1.0, std::floor(height / fewestPixels));
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

// The reference's expectation: a stroke across a bar, and in the legend.
void PaintMarker(QPainter& painter, qreal width, const QPointF& from, const QPointF& to) {
    painter.setPen(QPen(kMarkerColour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

int DecimalsOf(double step) { return std::max(0, -static_cast<int>(std::floor(std::log10(step)))); }

QAccessibleInterface* ChartAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("tallywick::ui::LetterChart") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

qreal ShareLabelBottom(qreal onBar, qreal labelHeight, qreal marker, qreal clearance) {
    const bool crossed = marker + clearance > onBar - labelHeight && marker - clearance < onBar;
    return crossed ? std::min(onBar, marker - clearance) : onBar;
}

QString ChartTextAlternative(const std::vector<ChartBar>& bars) {
    std::vector<ChartBar> byShare = bars;
    std::stable_sort(byShare.begin(), byShare.end(),
                     [](const ChartBar& a, const ChartBar& b) { return a.share > b.share; });
    QStringList parts;
    for (const ChartBar& bar : byShare) {
        parts << bar.letter + QLatin1Char(' ') + TwoDecimals(bar.share) + QLatin1Char('%');
    }
    return QStringLiteral("Letters by frequency: ") + parts.join(QStringLiteral(", "));
}

LetterChart::LetterChart(QWidget& parent) : QWidget(&parent) {
    // Screen readers announce it as a chart, not as a blank area.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(ChartAccessibility), true);
    setAccessibleName(QStringLiteral("Chart of the letter shares"));
    // Reachable by Tab, so that a screen reader can read its description.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LetterChart::SetBars(std::vector<ChartBar> bars, const QString& referenceName) {
    bars_ = std::move(bars);
    referenceName_ = referenceName;
    setAccessibleDescription(ChartTextAlternative(bars_));
    // More letters than A-Z need a wider chart.
    updateGeometry();
    update();
}

QSize LetterChart::minimumSizeHint() const {
    // The smallest chart at the window's own font: a slot a little wider
    // than the widest letter, and a plot some ten lines high with room above
    // it for the shares written upwards.
    const QFontMetrics metrics = fontMetrics();
    const int slot = metrics.horizontalAdvance(QLatin1Char('W')) + 4;
    const int axis = metrics.horizontalAdvance(QStringLiteral("100")) + metrics.height();
    const int labels = metrics.horizontalAdvance(QStringLiteral("00.00"));
    // A text of a script with thousands of letters still fits the screen;
    // its bars then crowd.
    constexpr int kMostSlotsKeptReadable = 40;
    const int bars =
        std::clamp(static_cast<int>(bars_.size()), kLetterCount, kMostSlotsKeptReadable);
    return {axis + bars * slot, 14 * metrics.height() + labels};
}

QSize LetterChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {least.width() * 3 / 2, least.height() * 3 / 2};
}

QImage LetterChart::Rendered(const QSize& size) const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // On screen the window's margins frame the chart; a picture gets its own.
    const QRect whole(QPoint(0, 0), size);
    painter.fillRect(whole, Colour(QPalette::Base));
    const int margin = fontMetrics().height() / 2;
    Paint(painter, whole.adjusted(margin, margin, -margin, -margin));
    return image;
}

void LetterChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The active window's colours whether the chart's window is active or not:
// an inactive palette may fade (Windows greys its highlight), and a chart
// beside the window the user works in would turn pale.
QColor LetterChart::Colour(QPalette::ColorRole role) const {
    return palette().color(QPalette::Active, role);
}

// Where everything goes in the chart's area, worked out once for all the
// painting steps.
struct ChartLayout {
    QRect area;
    QFont lettering;
    QFontMetricsF metrics;
    qreal line;
    qreal gap;
    qreal axisWidth;
    qreal slot;
    qreal widestLabel;
    // A share wider than its slot is written upwards.
    bool upright;
    // Where the slots are narrower than the labels, only every so many
    // bars is labelled, so that no two labels overlap.
    std::size_t lettersEvery;
    std::size_t sharesEvery;
    qreal markerWidth;
    QRectF plot;
    double step;
    double scaleTop;

    qreal YOf(double value) const { return plot.bottom() - value / scaleTop * plot.height(); }
};

ChartLayout LetterChart::LayOut(const QRect& area, const QPaintDevice* device) const {
    const auto count = static_cast<qreal>(bars_.size());
    // Lettering in pixels, not points, so that a saved picture matches the
    // screen whatever resolution the picture claims.
    const qreal basePixels = QFontInfo(font()).pixelSize();
    const qreal pixels =
        std::clamp(std::min(area.width() / (count * kSlotPerPixel), area.height() / 28.0),
                   basePixels, basePixels * kMostGrowth);
    QFont lettering = font();
    lettering.setPixelSize(qRound(pixels));
    const QFontMetricsF metrics(lettering, device);
    const qreal line = metrics.height();
    const qreal gap = line * 0.3;

    double top = 0;
    qreal widestLabel = 0;
    for (const ChartBar& bar : bars_) {
        top = std::max({top, bar.share, bar.expected.value_or(0.0)});
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(TwoDecimals(bar.share)));
    }
    const qreal axisWidth = metrics.horizontalAdvance(QStringLiteral("100")) + gap * 2;
    const qreal slot = (area.width() - axisWidth - gap) / count;
    const bool upright = widestLabel + 2 > slot;
    qreal widestLetter = 0;
    for (const ChartBar& bar : bars_) {
        widestLetter = std::max(widestLetter, metrics.horizontalAdvance(bar.letter));
    }
    const auto every = [slot](qreal room) {
        return static_cast<std::size_t>(std::max(1.0, std::ceil(room / slot)));
    };
    const qreal headroom = (upright ? widestLabel : line) + gap;
    const QRectF plot(area.left() + axisWidth, area.top() + line + gap + headroom, slot * count,
                      area.height() - 2 * line - 3 * gap - headroom);
    const double step = GridStep(std::max(top, 1.0), plot.height(), line * 2);
    return {.area = area,
            .lettering = lettering,
            .metrics = metrics,
            .line = line,
            .gap = gap,
            .axisWidth = axisWidth,
            .slot = slot,
            .widestLabel = widestLabel,
            .upright = upright,
            .lettersEvery = every(widestLetter + 2),
            .sharesEvery = upright ? every(line) : 1,
            .markerWidth = std::max(2.0, pixels / 6),
            .plot = plot,
            .step = step,
            .scaleTop = std::max(1.0, std::ceil(top / step)) * step};
}

void LetterChart::Paint(QPainter& painter, const QRect& area) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Colour(QPalette::Base));
    if (bars_.empty()) {
        return;
    }
    const ChartLayout layout = LayOut(area, painter.device());
    painter.setFont(layout.lettering);
    PaintGrid(painter, layout);
    // Bar by bar, each with its marker and labels: in a crowded chart an
    // upright label reaches over the next bar, which is drawn over it.
    for (std::size_t at = 0; at < bars_.size(); ++at) {
        PaintBar(painter, layout, at);
    }
    painter.setPen(QPen(Colour(QPalette::Text), 1));
    painter.drawLine(layout.plot.bottomLeft(), layout.plot.bottomRight());
    PaintLegend(painter, layout);
}

void LetterChart::PaintGrid(QPainter& painter, const ChartLayout& layout) const {
    const QColor text = Colour(QPalette::Text);
    QColor grid = Colour(QPalette::Mid);
    grid.setAlpha(110);
    const QRectF& plot = layout.plot;
    const int decimals = DecimalsOf(layout.step);
    for (int at = 0; at * layout.step <= layout.scaleTop * (1 + 1e-9); ++at) {
        const double value = at * layout.step;
        const qreal y = layout.YOf(value);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(layout.area.left(), y - layout.line / 2,
                                layout.axisWidth - layout.gap, layout.line),
                         Qt::AlignRight | Qt::AlignVCenter, FixedDecimals(value, decimals));
    }
    painter.drawText(
        QRectF(layout.area.left(), layout.area.top(), layout.axisWidth - layout.gap, layout.line),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%"));
}

void LetterChart::PaintBar(QPainter& painter, const ChartLayout& layout, std::size_t at) const {
    const ChartBar& bar = bars_[at];
    const qreal slotLeft = layout.plot.left() + layout.slot * static_cast<qreal>(at);
    const qreal barWidth = layout.slot * kBarFill;
    const qreal barTop = layout.YOf(bar.share);
    painter.fillRect(QRectF(slotLeft + (layout.slot - barWidth) / 2, barTop, barWidth,
                            layout.plot.bottom() - barTop),
                     Colour(QPalette::Highlight));
    const QString share = TwoDecimals(bar.share);
    qreal labelBottom = barTop - layout.gap / 2;
    if (bar.expected) {
        const qreal y = layout.YOf(*bar.expected);
        PaintMarker(painter, layout.markerWidth, QPointF(slotLeft + layout.slot * 0.05, y),
                    QPointF(slotLeft + layout.slot * 0.95, y));
        labelBottom = ShareLabelBottom(
            labelBottom, layout.upright ? layout.metrics.horizontalAdvance(share) : layout.line, y,
            layout.markerWidth / 2 + layout.gap / 2);
    }
    painter.setPen(Colour(QPalette::Text));
    const bool labelled = at % layout.sharesEvery == 0;
    if (labelled && layout.upright) {
        painter.save();
        painter.translate(slotLeft + layout.slot / 2, labelBottom);
        painter.rotate(-90);
        painter.drawText(QRectF(0, -layout.line / 2, layout.widestLabel + layout.gap, layout.line),
                         Qt::AlignLeft | Qt::AlignVCenter, share);
        painter.restore();
    } else if (labelled) {
        painter.drawText(QRectF(slotLeft, labelBottom - layout.line, layout.slot, layout.line),
                         Qt::AlignHCenter | Qt::AlignBottom, share);
    }
    if (at % layout.lettersEvery == 0) {
        painter.drawText(
            QRectF(slotLeft, layout.plot.bottom() + layout.gap, layout.slot, layout.line),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, bar.letter);
    }
}

// Above the plot: a swatch for this text's bars and, with a reference, a
// marker for its expectation.
void LetterChart::PaintLegend(QPainter& painter, const ChartLayout& layout) const {
    const QColor text = Colour(QPalette::Text);
    const QFontMetricsF& metrics = layout.metrics;
    const qreal swatch = layout.line * 0.6;
    const qreal middle = layout.area.top() + layout.line / 2;
    const qreal baseline = middle + metrics.ascent() / 2 - metrics.descent() / 2;
    qreal x = layout.plot.left();
    painter.fillRect(QRectF(x, middle - swatch / 2, swatch, swatch), Colour(QPalette::Highlight));
    x += swatch + layout.gap;
    const QString thisText = QStringLiteral("This text");
    painter.setPen(QPen(text, 1));
    painter.drawText(QPointF(x, baseline), thisText);
    if (referenceName_.isEmpty()) {
        return;
    }
    x += metrics.horizontalAdvance(thisText) + layout.line;
    PaintMarker(painter, layout.markerWidth, QPointF(x, middle), QPointF(x + swatch * 1.5, middle));
    x += swatch * 1.5 + layout.gap;
    painter.setPen(text);
    painter.drawText(QPointF(x, baseline), referenceName_ + QStringLiteral(" (expected)"));
}

}  // namespace tallywick::ui
