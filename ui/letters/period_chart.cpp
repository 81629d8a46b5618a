#include "ui/letters/period_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "counting/letter_counts.h"
#include "languages/cipher_clues.h"
#include "languages/language_profiles.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// The index at the chart's top: above every reference language's.
constexpr double kHighestIndex = 0.09;

}  // namespace

PeriodChart::PeriodChart(QWidget& parent) : QWidget(&parent) {
    setObjectName(QStringLiteral("chtPeriods"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PeriodChart::SetPeriods(std::vector<PeriodIndex> periods, int chosen) {
    periods_ = std::move(periods);
    chosen_ = chosen;
    QStringList described;
    for (const PeriodIndex& period : periods_) {
        described << QStringLiteral("%1: %2%3")
                         .arg(period.period)
                         .arg(FixedDecimals(period.meanIndex, 4))
                         .arg(period.period == chosen_ ? QStringLiteral(" (chosen)") : QString());
    }
    const QString text =
        QStringLiteral("Mean column index by period: ") + described.join(QStringLiteral(", "));
    setAccessibleDescription(text);
    setToolTip(text);
    update();
}

QSize PeriodChart::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().height() * 5};
}

QSize PeriodChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 7};
}

void PeriodChart::paintEvent(QPaintEvent*) {
    if (periods_.empty()) {
        return;
    }
    QPainter painter(this);
    const int labelHeight = fontMetrics().height();
    const QRect plot = rect().adjusted(0, 2, 0, -labelHeight);
    const auto yOf = [&](double index) {
        return plot.bottom() -
               static_cast<int>(std::min(index, kHighestIndex) / kHighestIndex * plot.height());
    };
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(periods_.size());
    const QColor bar = palette().color(QPalette::Mid);
    const QColor chosen = palette().color(QPalette::Highlight);
    for (std::size_t at = 0; at < periods_.size(); ++at) {
        const int left = plot.left() + static_cast<int>(slot * static_cast<double>(at));
        const int width = std::max(1, static_cast<int>(slot * 0.7));
        const int top = yOf(periods_[at].meanIndex);
        const bool isChosen = periods_[at].period == chosen_;
        painter.fillRect(QRect(left, top, width, plot.bottom() - top + 1), isChosen ? chosen : bar);
        painter.setPen(palette().color(isChosen ? QPalette::Highlight : QPalette::WindowText));
        painter.drawText(QRect(left - static_cast<int>(slot), plot.bottom() + 1,
                               width + 2 * static_cast<int>(slot), labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(periods_[at].period));
    }
    // English's index and random letters', as the columns of one alphabet
    // and of many would give.
    const double english =
        LanguageIndexOfCoincidence(LanguageProfiles().front(), LetterMode::AToZ).value;
    const double random = RandomIndexOfCoincidence(kLetterCount);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    for (const double index : {english, random}) {
        painter.drawLine(plot.left(), yOf(index), plot.right(), yOf(index));
    }
}

}  // namespace tallywick::ui
