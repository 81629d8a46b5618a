#include "ui/letters/pair_table_pane.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "ui/letters/table_text.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

// What sets the two panes apart. The mnemonics stay clear of the letter
// frequencies' own (C, L, R, S).
struct Words {
    const char* tableName;
    const char* copyName;
    QString caption;
    QString copy;
    QString accessibleName;
};

Words WordsFor(PairTableModel::Kind kind) {
    if (kind == PairTableModel::Kind::Pairs) {
        return {"tblPairs", "cmdCopyPairs", QStringLiteral("Letter p&airs"),
                QStringLiteral("Copy &pairs"), QStringLiteral("Letter pairs")};
    }
    return {"tblTriples", "cmdCopyTriples", QStringLiteral("Letter tr&iples"),
            QStringLiteral("Copy &triples"), QStringLiteral("Letter triples")};
}

constexpr int kRowsAlwaysShown = 8;

}  // namespace

PairTablePane::PairTablePane(PairTableModel::Kind kind, QWidget& parent)
    : QWidget(&parent),
      model_(new PairTableModel(kind, this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      caption_(new QLabel(this)) {
    const Words words = WordsFor(kind);
    captionText_ = words.caption;
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(PairTableModel::kSortRole);

    table_->setObjectName(QLatin1String(words.tableName));
    table_->setAccessibleName(words.accessibleName);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(PairTableModel::Count, Qt::DescendingOrder);
    table_->verticalHeader()->hide();
    // Rows as tight as the font allows, measured once, not row by row: the
    // triples of a long text run to thousands.
    table_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->minimumSectionSize());
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Counted in the table's width, so that every column shows whole.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    // Tab leaves the table rather than walking its cells.
    table_->setTabKeyNavigation(false);
    table_->installEventFilter(this);

    caption_->setText(captionText_);
    caption_->setBuddy(table_);
    auto* copy = new QPushButton(words.copy, this);
    copy->setObjectName(QLatin1String(words.copyName));
    copy->setToolTip(QStringLiteral("Copy the table for a spreadsheet (Ctrl+C in the table)"));
    connect(copy, &QPushButton::clicked, this, &PairTablePane::Copy);

    auto* heading = new QHBoxLayout;
    heading->addWidget(caption_);
    heading->addStretch();
    heading->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(heading);
    layout->addWidget(table_, 1);
    setTabOrder(copy, table_);
}

void PairTablePane::Show(const PairsAndTriples& counted) {
    model_->Show(counted);
    caption_->setText(
        QStringLiteral("%1: %2 (%3 different)")
            .arg(captionText_, DigitsOf(model_->Total()), QString::number(model_->rowCount())));
    table_->resizeColumnsToContents();
    table_->setMinimumWidth(table_->sizeHint().width());
    // Eight rows show however small the window: fewer give no sense of the
    // commonest pairs. Measured once the table is polished, as its style
    // sets the header's height.
    table_->ensurePolished();
    table_->horizontalHeader()->ensurePolished();
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             kRowsAlwaysShown * table_->verticalHeader()->defaultSectionSize() +
                             2 * table_->frameWidth());
}

QString PairTablePane::Text() const { return TabSeparatedText(*sorted_); }

void PairTablePane::Copy() const { SetClipboardPlainText(Text().toStdString()); }

bool PairTablePane::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched == table_ && isKey && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Taking the override keeps the key from the window's shortcuts; the
        // press that follows is the table's.
        if (event->type() == QEvent::KeyPress) {
            Copy();
        }
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallywick::ui
