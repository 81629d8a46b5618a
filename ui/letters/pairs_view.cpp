#include "ui/letters/pairs_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

#include "languages/published_pairs.h"
#include "ui/letters/pair_heat_map.h"
#include "ui/letters/pair_table_pane.h"

namespace tallywick::ui {

PairsView::PairsView(QWidget* parent) : QWidget(parent) {
    // The tables side by side, each the tab's whole height, so that the
    // window stays low enough for a small screen with eight rows of each.
    auto* split = new QSplitter(Qt::Horizontal, this);
    pairs_ = new PairTablePane(PairTableModel::Kind::Pairs, *split);
    triples_ = new PairTablePane(PairTableModel::Kind::Triples, *split);

    auto* map = new QWidget(this);
    heatMap_ = new PairHeatMap(*map);
    heatMap_->setObjectName(QStringLiteral("heatMap"));
    auto* mapCaption =
        new QLabel(QStringLiteral("&Heat map: first letter down, second across"), map);
    mapCaption->setBuddy(heatMap_);
    auto* mapLayout = new QVBoxLayout(map);
    mapLayout->setContentsMargins({});
    mapLayout->addWidget(mapCaption);
    mapLayout->addWidget(heatMap_, 1);

    split->addWidget(pairs_);
    split->addWidget(triples_);
    split->addWidget(map);
    split->setStretchFactor(2, 1);
    split->setChildrenCollapsible(false);

    const QString sourceName = QString::fromUtf8(
        kEnglishPairsSource.data(), static_cast<qsizetype>(kEnglishPairsSource.size()));
    auto* source = new QLabel(QStringLiteral("English pair shares: %1.").arg(sourceName), this);
    source->setObjectName(QStringLiteral("lblPairSource"));
    source->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(source);
}

void PairsView::ShowCounts(const PairsAndTriples& counted) {
    pairs_->Show(counted);
    triples_->Show(counted);
    heatMap_->SetCounts(counted.pairs);
}

QString PairsView::PairsText() const { return pairs_->Text(); }

QString PairsView::TriplesText() const { return triples_->Text(); }

}  // namespace tallywick::ui
