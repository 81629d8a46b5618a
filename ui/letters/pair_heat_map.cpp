#include "ui/letters/pair_heat_map.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "counting/letter_tally.h"
#include "ui/toolkit/fitted_font.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// The grid and its labels, a row above and a column to the left.
constexpr int kSide = kLetterCount + 1;
// Room for the focus frame around the grid.
constexpr int kMargin = 2;
// Below this a cell is too small to point at.
constexpr int kSmallestCell = 9;
constexpr int kComfortableCell = 18;
// The labels grow with the cells up to this many times the window's font.
constexpr qreal kMostGrowth = 2.0;
// A pair seen once is shaded at least this strongly, from 0 (empty) to 1
// (the commonest pair).
constexpr double kFaintest = 0.15;
// The screen reader's summary names this many of the commonest pairs.
constexpr int kPairsDescribed = 10;

QString Letter(int index) { return QString(QLatin1Char(LetterOfIndex(index + 1))); }

QColor Mixed(const QColor& from, const QColor& to, double strength) {
    const auto mix = [strength](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * strength));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// "First letter down, second across. Commonest: TH 123, HE 100, ...".
QString Description(const PairCounts& counts) {
    std::vector<int> pairs(counts.size());
    std::iota(pairs.begin(), pairs.end(), 0);
    std::stable_sort(pairs.begin(), pairs.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    QStringList commonest;
    for (const int pair : pairs) {
        const std::int64_t count = counts[static_cast<std::size_t>(pair)];
        if (count == 0 || commonest.size() == kPairsDescribed) {
            break;
        }
        commonest << QString::fromStdString(PairName(pair)) + QLatin1Char(' ') + DigitsOf(count);
    }
    const QString axes = QStringLiteral("First letter down, second across. ");
    return commonest.isEmpty() ? axes + QStringLiteral("No pairs.")
                               : axes + QStringLiteral("Commonest: ") +
                                     commonest.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Whether every capital letter fits a square of this side.
std::function<bool(const QFontMetricsF&)> LettersFitIn(qreal side) {
    return [side](const QFontMetricsF& metrics) {
        qreal widest = 0;
        for (int index = 0; index < kLetterCount; ++index) {
            widest = std::max(widest, metrics.horizontalAdvance(Letter(index)));
        }
        return widest <= side && metrics.capHeight() <= side;
    };
}

// The labels' lettering, a square of `room` in size and a pixel clear of
// their neighbours, and whether any font is that small.
FittedFont LabelFont(const QFont& font, int room) {
    QFont grown = font;
    grown.setPointSizeF(font.pointSizeF() * kMostGrowth);
    return FitFont(grown, LettersFitIn(room - 2));
}

}  // namespace

PairHeatMap::PairHeatMap(QWidget& parent) : QWidget(&parent) {
    setAccessibleName(QStringLiteral("Heat map of the letter pairs"));
    setAccessibleDescription(Description(counts_));
    // Reachable by Tab, so that a screen reader can read its description.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PairHeatMap::SetCounts(const PairCounts& counts) {
    counts_ = counts;
    total_ = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    most_ = *std::max_element(counts.begin(), counts.end());
    setAccessibleDescription(Description(counts_));
    update();
}

QSize PairHeatMap::minimumSizeHint() const {
    // A cell more than the grid and its labels, so that a band of every
    // other label, two cells deep at the most, leaves the cells their size
    // where the font is too wide for a label to a cell.
    const int side = (kSide + 1) * kSmallestCell + 2 * kMargin;
    return {side, side};
}

QSize PairHeatMap::sizeHint() const {
    const int side = kSide * kComfortableCell + 2 * kMargin;
    return {side, side};
}

PairHeatMap::Layout PairHeatMap::LayOut() const {
    const int side = std::min(width(), height()) - 2 * kMargin;
    int cell = std::max(1, side / kSide);
    int band = cell;
    int labelEvery = 1;
    FittedFont lettering = LabelFont(font(), cell);
    if (!lettering.fits) {
        // Two cells for each label, which then needs a band of its own;
        // the cells shrink a little to make room for it.
        labelEvery = 2;
        lettering = LabelFont(font(), 2 * cell - 2);
        const QFontMetricsF metrics(lettering.font);
        qreal widest = metrics.capHeight();
        for (int index = 0; index < kLetterCount; ++index) {
            widest = std::max(widest, metrics.horizontalAdvance(Letter(index)));
        }
        band = static_cast<int>(std::ceil(widest)) + 2;
        cell = std::max(1, (side - band) / kLetterCount);
    }
    const int whole = band + kLetterCount * cell;
    return {cell, QPoint((width() - whole) / 2 + band, (height() - whole) / 2 + band), band,
            lettering.font, labelEvery};
}

QRect PairHeatMap::CellOf(int pair) const {
    const Layout layout = LayOut();
    return {layout.origin + QPoint(pair % kLetterCount, pair / kLetterCount) * layout.cell,
            QSize(layout.cell, layout.cell)};
}

std::optional<int> PairHeatMap::PairAt(const QPoint& point) const {
    const Layout layout = LayOut();
    const int cell = layout.cell;
    const QPoint offset = point - layout.origin;
    if (offset.x() < 0 || offset.y() < 0) {
        return std::nullopt;
    }
    const int second = offset.x() / cell;
    const int first = offset.y() / cell;
    if (second >= kLetterCount || first >= kLetterCount) {
        return std::nullopt;
    }
    return first * kLetterCount + second;
}

QString PairHeatMap::PairToolTip(int pair) const {
    const std::int64_t count = counts_[static_cast<std::size_t>(pair)];
    return QString::fromStdString(PairName(pair)) + QStringLiteral(": ") + DigitsOf(count) +
           QStringLiteral(" (") + TwoDecimals(TableShare(count, total_)) + QStringLiteral("%)");
}

bool PairHeatMap::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<int> pair = PairAt(help->pos())) {
        // Kept while the pointer stays within the cell.
        QToolTip::showText(help->globalPos(), PairToolTip(*pair), this, CellOf(*pair));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

// The active window's colours whether the map's window is active or not:
// an inactive palette may fade, and the map would turn pale beside the
// window the user works in.
QColor PairHeatMap::Colour(QPalette::ColorRole role) const {
    return palette().color(QPalette::Active, role);
}

void PairHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor empty = Colour(QPalette::Base);
    painter.fillRect(rect(), empty);
    const QColor full = Colour(QPalette::Highlight);
    const Layout layout = LayOut();
    const double logMost = std::log1p(static_cast<double>(most_));
    for (int pair = 0; pair < kPairCount; ++pair) {
        const std::int64_t count = counts_[static_cast<std::size_t>(pair)];
        if (count != 0) {
            const double strength = std::log1p(static_cast<double>(count)) / logMost;
            const QPoint corner = QPoint(pair % kLetterCount, pair / kLetterCount) * layout.cell;
            painter.fillRect(QRect(layout.origin + corner, QSize(layout.cell, layout.cell)),
                             Mixed(empty, full, kFaintest + (1 - kFaintest) * strength));
        }
    }
    // Lines between the cells, faint enough not to darken the rare pairs.
    QColor line = Colour(QPalette::Mid);
    line.setAlpha(110);
    painter.setPen(line);
    const int cell = layout.cell;
    const QPoint origin = layout.origin;
    const int length = kLetterCount * cell;
    for (int at = 0; at <= kLetterCount; ++at) {
        painter.drawLine(origin.x() + at * cell, origin.y(), origin.x() + at * cell,
                         origin.y() + length);
        painter.drawLine(origin.x(), origin.y() + at * cell, origin.x() + length,
                         origin.y() + at * cell);
    }
    PaintLabels(painter, layout);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PairHeatMap::PaintLabels(QPainter& painter, const Layout& layout) const {
    painter.setFont(layout.lettering);
    painter.setPen(Colour(QPalette::Text));
    const int cell = layout.cell;
    const int band = layout.band;
    const QPoint origin = layout.origin;
    // Centred on its cell, and whole where it is larger than the cell.
    const int alignment = Qt::AlignCenter | Qt::TextDontClip;
    for (int index = 0; index < kLetterCount; index += layout.labelEvery) {
        const int along = index * cell;
        painter.drawText(QRect(origin.x() + along, origin.y() - band, cell, band), alignment,
                         Letter(index));
        painter.drawText(QRect(origin.x() - band, origin.y() + along, band, cell), alignment,
                         Letter(index));
    }
}

}  // namespace tallywick::ui
